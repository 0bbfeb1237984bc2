#pragma once
// The league robot's sword: swing trails, sparks where authored, and the heavy blade sound.
#include "game/enemies/league/EnemyPlayerMeleeWeapon.h"

namespace game {

class EnemyWeapon_Sword0 : public EnemyPlayerMeleeWeapon {
protected:
    bool bladeSound() const override { return true; }
};

}  // namespace game
