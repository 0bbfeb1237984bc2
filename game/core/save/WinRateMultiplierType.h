#pragma once
// Difficulty class of the win-rate balancing; stored as its int value.
namespace game {

enum class WinRateMultiplierType { SUPER_LOW = -1, LOW = 0, NORMAL = 1, HIGH = 2, SUPER_HIGH = 3 };

}  // namespace game
