#pragma once
// The league robot's bare fist: a swing and the hit, nothing shown.
#include "game/enemies/league/EnemyPlayerMeleeWeapon.h"

namespace game {

class EnemyPlayerFistWeapon : public EnemyPlayerMeleeWeapon {};

}  // namespace game
