#pragma once
// The league's robot opponent. So far its preparation for a match, which hands back the outfit
// it wears, and the hook that the player released an attack; it neither fights nor takes damage
// yet.
#include "game/enemies/Enemy.h"

namespace game {

class PlayerEnemy : public Enemy {
public:
    using Enemy::Prepare;
    void DealDamage(float /*damage*/, bool /*projectile*/, float /*crit*/) override {}
    void Strike(DamageType /*damageType*/) override {}

    void Prepare(float /*hardnessPercent*/, int& colorID, int& faceID, int& attachID) {
        colorID = 0;
        faceID = 0;
        attachID = 0;
    }
    // It starts its reaction unless it is knocked out; none yet.
    void OnPlayerReleasedAttack();
};

}  // namespace game
