#pragma once
// The enemy base. So far only its roster id, usage count, kind, the boss track's delay and
// the numbers that the save store's battle record and the mission record read.
#include "engine/scene/Behaviour.h"
#include "game/enemies/EnemyType.h"
#include "game/enemies/MissionHardType.h"

namespace game {

class Enemy : public engine::Behaviour {
public:
    float levelCompleteDelay = 1.0f;  // seconds from the knock-out to the win sequence
    int id = 0;                       // roster id, part of saved keys
    int timesUsed = 0;                // how often the enemy was dealt
    EnemyType enemyType = EnemyType::ORDINARY;
    float healthTotal = 1.0f;
    float levelDamageMultiplier = 1.0f;
    float musicStartDelay = 0.0f;  // seconds after the gong before a boss's track starts

    // Total health and average blow at a mission's level; an enemy that caps itself lowers the
    // level through the reference. The base does not scale with the level.
    virtual float GetHealthTotalForLevel(int& level, MissionHardType hardType, bool isWeaken);
    virtual float GetAverageDamageForLevel(int& level, MissionHardType hardType, bool isWeaken);
};

}  // namespace game
