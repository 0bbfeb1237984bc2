#pragma once
// The league robot's axe: swing trails and the swing sound.
#include "game/enemies/league/EnemyPlayerMeleeWeapon.h"

namespace game {

class EnemyWeapon_Axe : public EnemyPlayerMeleeWeapon {};

}  // namespace game
