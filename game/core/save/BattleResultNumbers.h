#pragma once
// What the last fight's record keeps besides the level and the outcome, gathered by the fight
// (the store knows no fighter). Health and damage are in the fight's own units.
#include "game/core/save/LevelType.h"

namespace game {

struct BattleResultNumbers {
    float playerHealth = 0.0f;
    float enemyHealth = 0.0f;
    float oneStrikeDamage = 0.0f;
    float enemyDamage = 0.0f;
    LevelType type = LevelType::ORDINARY;
};

}  // namespace game
