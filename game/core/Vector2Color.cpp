/*
 * Compares, hashes and prints a pair of colours.
 */
#include "game/core/Vector2Color.h"

#include "game/core/ValueTypeMath.h"

namespace game {

// Each colour must pass the tolerance by itself; their differences are not summed together.
bool Vector2Color::Equals(const Vector2Color& other) const {
    return valuemath::ApproxEqual(x, other.x) && valuemath::ApproxEqual(y, other.y);
}

size_t Vector2Color::GetHashCode() const {
    return valuemath::Hash(x) ^ valuemath::Hash(y);
}

std::string Vector2Color::ToString() const {
    return "color x: " + x.ToString() + " color y: " + y.ToString();
}

}  // namespace game
