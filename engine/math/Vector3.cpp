/*
 * Holds the vector functions that need formatting or the scalar helpers, which keeps those
 * includes out of the header.
 */
#include "engine/math/Vector3.h"

#include <fmt/format.h>

#include "engine/math/Mathf.h"

namespace engine {

std::string Vector2::ToString() const {
    return fmt::format("({:.2f}, {:.2f})", x, y);
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    const Vector3 d = target - current;
    const float dist = d.Magnitude();
    // Returning the target itself avoids overshoot and rounding drift, and the zero test avoids
    // dividing by zero when maxDelta is negative.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

std::string Vector3::ToString() const {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z);
}

}  // namespace engine
