#pragma once
// A plain shield blocks by the combat controller's table; an energy shield spends its energy.
namespace game {

enum class ShieldType { DEFAULT = 0, ENERGY = 1 };

}  // namespace game
