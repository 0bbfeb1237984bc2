#pragma once
// The item kinds. A kind below SHIELD is a weapon; the values are part of saved data.
namespace game {

enum class EquipType { WEAPON_MEELE = 0, WEAPON_GUN = 1, SHIELD = 2, ARMOUR_TOP = 3, ARMOUR_BOTTOM = 4 };

}  // namespace game
