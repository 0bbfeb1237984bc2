#pragma once
// What kind of weapon a hand holds.
namespace game {

enum class WeaponType { MELEE = 0, GUN = 1, MACHINEGUN = 2 };

}  // namespace game
