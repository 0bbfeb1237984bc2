/*
 * Turns the capsule's local measures into a scaled radius, straight half height and offset.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Collider::ShapeSpec CapsuleCollider::Describe(Vector3 lossyScale) const {
    ShapeSpec s;
    s.kind = ShapeSpec::Kind::Capsule;
    // An out-of-range direction falls back to Y.
    s.axis = (direction >= 0 && direction <= 2) ? direction : 1;
    const float scale[3] = {std::fabs(lossyScale.x), std::fabs(lossyScale.y), std::fabs(lossyScale.z)};
    const float across = std::max(scale[(s.axis + 1) % 3], scale[(s.axis + 2) % 3]);
    s.radius = std::fabs(radius) * across;
    // Takes off the cap: height 2 and radius 0.5 at unit scale leave 0.5. Tripling the width makes
    // the radius 1.5, and the result stops at 0, a sphere.
    s.halfHeight = std::max(0.5f * std::fabs(height) * scale[s.axis] - s.radius, 0.0f);
    s.offset = Vector3::Scale(center, lossyScale);
    return s;
}

}  // namespace engine
