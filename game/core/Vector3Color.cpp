/*
 * Compares, hashes and prints three colours, treating each as a separate unit.
 */
#include "game/core/Vector3Color.h"

#include "game/core/ValueTypeMath.h"

namespace game {

bool Vector3Color::Equals(const Vector3Color& other) const {
    return valuemath::ApproxEqual(x, other.x) && valuemath::ApproxEqual(y, other.y) &&
           valuemath::ApproxEqual(z, other.z);
}

// XOR ignores order, so the same three colours in another order give the same hash.
size_t Vector3Color::GetHashCode() const {
    return valuemath::Hash(x) ^ valuemath::Hash(y) ^ valuemath::Hash(z);
}

std::string Vector3Color::ToString() const {
    return "color x: " + x.ToString() + " color y: " + y.ToString() + " color z: " + z.ToString();
}

}  // namespace game
