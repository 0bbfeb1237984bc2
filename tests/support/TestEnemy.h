#pragma once
// The least concrete enemy: it neither takes nor deals blows, so a test can put an enemy in a
// record or a roster without a whole monster.
#include "game/enemies/Enemy.h"

struct TestEnemy : game::Enemy {
    void DealDamage(float, bool, float) override {}
    void Strike(game::DamageType) override {}
};
