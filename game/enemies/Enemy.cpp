#include "game/enemies/Enemy.h"

namespace game {

float Enemy::GetHealthTotalForLevel(int& /*level*/, MissionHardType /*hardType*/, bool /*isWeaken*/) {
    return healthTotal;
}

float Enemy::GetAverageDamageForLevel(int& /*level*/, MissionHardType /*hardType*/, bool /*isWeaken*/) {
    return levelDamageMultiplier * 0.4f;
}

}  // namespace game
