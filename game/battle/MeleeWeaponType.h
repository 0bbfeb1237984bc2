#pragma once

namespace game {

// GRIP_SWORD_BIG is held with both hands.
enum class MeleeWeaponType { DEFAULT_FIST = 0, GRIP_DEF = 1, GRIP_SWORD = 2, GRIP_SWORD_BIG = 3 };

}  // namespace game
