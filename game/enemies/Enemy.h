#pragma once
// The enemy base. So far only its roster id, usage count, kind and the numbers that the
// save store's battle record reads.
#include "engine/scene/Behaviour.h"
#include "game/enemies/EnemyType.h"

namespace game {

class Enemy : public engine::Behaviour {
public:
    float levelCompleteDelay = 1.0f;  // seconds from the knock-out to the win sequence
    int id = 0;         // roster id, part of saved keys
    int timesUsed = 0;  // how often the enemy was dealt
    EnemyType enemyType = EnemyType::ORDINARY;
    float healthTotal = 1.0f;
    float levelDamageMultiplier = 1.0f;
};

}  // namespace game
