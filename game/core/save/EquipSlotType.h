#pragma once
// The five equipment slots; the values are also the slot indexes and part of saved keys.
namespace game {

enum class EquipSlotType { HAND_R = 0, HAND_L = 1, SHIELD = 2, ARMOUR_TOP = 3, ARMOUR_BOTTOM = 4 };

}  // namespace game
