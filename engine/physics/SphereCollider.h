#pragma once
// A sphere collider of `radius` around `center`, in its object's local units. Under a
// non-uniform scale the sphere stays round, scaled by the largest axis.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

protected:
    ShapeSpec Describe(Vector3 lossyScale) const override;
};

}  // namespace engine
