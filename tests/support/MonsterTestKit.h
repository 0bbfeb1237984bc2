#pragma once
// Small steps the monster tests share: knocking a body part off with one aimed hit, and a hit
// that lands on no part.
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyModule.h"

namespace monstertest {

// One aimed hit just over the part's health; the monster keeps health to spare.
inline void BreakPart(game::Enemy& enemy, int index) {
    game::EnemyModule& part = *enemy.bodyParts[static_cast<size_t>(index)];
    part.Highlight(1.0f);
    if (enemy.health < 50.0f) enemy.health = 50.0f;
    enemy.DealDamage(part.health() * 2.0f + 0.001f, false, -1.0f);
    part.UnHighlight();
}

// A small hit on the body, aimed at no part.
inline void PlainHit(game::Enemy& enemy, float damage = 0.01f, bool projectile = false) {
    enemy.DealDamage(damage, projectile, -1.0f);
}

}  // namespace monstertest
