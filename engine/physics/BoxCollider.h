#pragma once
// A box collider: `size` on each axis of its object, around `center` (both in the object's
// local units, so the object's scale scales them).
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::One();

protected:
    ShapeSpec Describe(Vector3 lossyScale) const override;
};

}  // namespace engine
