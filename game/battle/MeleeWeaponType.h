#pragma once
// The grip a melee weapon needs; the robot's hands and its two-handed layer follow it.
namespace game {

enum class MeleeWeaponType { DEFAULT_FIST = 0, GRIP_DEF = 1, GRIP_SWORD = 2, GRIP_SWORD_BIG = 3 };

}  // namespace game
