/*
 * Turns the sphere's local radius and centre into a scaled shape spec for its base class.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Collider::ShapeSpec SphereCollider::Describe(Vector3 lossyScale) const {
    ShapeSpec s;
    s.kind = ShapeSpec::Kind::Sphere;
    // Absolute values keep a mirrored scale from making the radius negative: scale (1, -3, 2) with
    // radius 0.5 gives 1.5.
    const float k = std::max({std::fabs(lossyScale.x), std::fabs(lossyScale.y), std::fabs(lossyScale.z)});
    s.radius = std::fabs(radius) * k;
    s.offset = Vector3::Scale(center, lossyScale);
    return s;
}

}  // namespace engine
