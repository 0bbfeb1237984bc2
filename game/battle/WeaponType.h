/*
 * Names three weapon kinds and fixes their integer values explicitly.
 */
#pragma once

namespace game {

enum class WeaponType { MELEE = 0, GUN = 1, MACHINEGUN = 2 };

}  // namespace game
