#pragma once
// The league's robot opponent. So far only the hook that the player released an attack.
#include "game/enemies/Enemy.h"

namespace game {

class PlayerEnemy : public Enemy {
public:
    // It starts its reaction unless it is knocked out; none yet.
    void OnPlayerReleasedAttack();
};

}  // namespace game
