/*
 * Compares, hashes and prints four colours through the shared colour helpers.
 */
#include "game/core/Vector4Color.h"

#include "game/core/ValueTypeMath.h"

namespace game {

// All four pairs must match within the tolerance, and the first mismatch ends the test.
bool Vector4Color::Equals(const Vector4Color& other) const {
    return valuemath::ApproxEqual(x, other.x) && valuemath::ApproxEqual(y, other.y) &&
           valuemath::ApproxEqual(z, other.z) && valuemath::ApproxEqual(w, other.w);
}

// Order does not affect this hash, although it does matter to Equals.
size_t Vector4Color::GetHashCode() const {
    return valuemath::Hash(x) ^ valuemath::Hash(y) ^ valuemath::Hash(z) ^ valuemath::Hash(w);
}

std::string Vector4Color::ToString() const {
    return "color x: " + x.ToString() + " color y: " + y.ToString() + " color z: " + z.ToString() +
           " color w: " + w.ToString();
}

}  // namespace game
