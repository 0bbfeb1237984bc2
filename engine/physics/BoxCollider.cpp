/*
 * Turns the box's local size and centre into a scaled shape description.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

Collider::ShapeSpec BoxCollider::Describe(Vector3 lossyScale) const {
    ShapeSpec s;
    s.kind = ShapeSpec::Kind::Box;
    const Vector3 scaled = Vector3::Scale(size, lossyScale) * 0.5f;
    // A negative scale must not give negative half sizes; the offset below keeps its sign.
    s.halfExtents = {std::fabs(scaled.x), std::fabs(scaled.y), std::fabs(scaled.z)};
    s.offset = Vector3::Scale(center, lossyScale);
    return s;
}

}  // namespace engine
