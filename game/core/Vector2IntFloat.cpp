/*
 * Hashes and prints an integer and float pair, combining both fields' standard hashes by XOR.
 */
#include "game/core/Vector2IntFloat.h"

#include <functional>

#include <fmt/format.h>

namespace game {

size_t Vector2IntFloat::GetHashCode() const {
    return std::hash<int>{}(x) ^ std::hash<float>{}(y);
}

std::string Vector2IntFloat::ToString() const {
    return fmt::format("color x: {} color y: {}", x, y);
}

}  // namespace game
