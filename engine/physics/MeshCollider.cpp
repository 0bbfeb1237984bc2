/*
 * Turns a mesh's local bounds into a scaled box for the base collider.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>

namespace engine {

Collider::ShapeSpec MeshCollider::Describe(Vector3 lossyScale) const {
    ShapeSpec s;
    s.kind = ShapeSpec::Kind::Box;
    const Vector3 scaled = Vector3::Scale(meshBounds.extents, lossyScale);
    // Mirroring makes scale negative: extent 2 at -3 gives 6.
    s.halfExtents = {std::fabs(scaled.x), std::fabs(scaled.y), std::fabs(scaled.z)};
    s.offset = Vector3::Scale(meshBounds.center, lossyScale);
    return s;
}

}  // namespace engine
