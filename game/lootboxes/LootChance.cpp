/*
 * Stores a weight and moves the callback in, avoiding a copy.
 */
#include "game/lootboxes/LootChance.h"

#include <utility>

namespace game {

LootChance::LootChance(float chancePercent, OnChanceOk onChanceOk)
    : chancePercent(chancePercent), onChanceOk(std::move(onChanceOk)) {}

}  // namespace game
