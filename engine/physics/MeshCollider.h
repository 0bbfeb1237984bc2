#pragma once
// Stands in for a collider shaped like a mesh: it collides and is found as the box of the
// mesh's local bounds, which whoever assigns the mesh sets in `meshBounds`.
#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    Bounds meshBounds{Vector3::Zero(), Vector3::One()};
    bool convex = false;  // kept for the data; the box is convex either way

protected:
    ShapeSpec Describe(Vector3 lossyScale) const override;
};

}  // namespace engine
