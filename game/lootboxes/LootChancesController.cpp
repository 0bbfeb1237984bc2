/*
 * Picks one entry of a table at random, in proportion to its weight, and runs that entry's
 * callback to get the loot.
 */
#include "game/lootboxes/LootChancesController.h"

#include <utility>

#include "engine/random/Random.h"

namespace game {

LootChancesController::LootChancesController(std::vector<LootChance> chances) : chances(std::move(chances)) {}

int LootChancesController::PickIndex(int startChanceID, int endChanceID) const {
    const int last = static_cast<int>(chances.size()) - 1;
    if (last < 0) return -1;
    const int first = startChanceID <= 0 ? 0 : (startChanceID > last ? last : startChanceID);
    const int end = (endChanceID < 0 || endChanceID > last) ? last : endChanceID;

    // Weights are summed over the chosen range alone, so they need not add up to 100. With 50, 30
    // and 20, a draw of 60 passes the first running sum, 50, and stops at the second, 80, giving
    // index 1.
    float total = 0.0f;
    for (int i = first; i <= end; ++i) total += chances[static_cast<size_t>(i)].chancePercent;
    const float r = engine::Random::Range(0.0f, total);

    float sum = 0.0f;
    for (int i = first; i <= end; ++i) {
        sum += chances[static_cast<size_t>(i)].chancePercent;
        if (sum >= r) return i;
    }
    // Float rounding left r just above the running sum, or the range was empty.
    return end;
}

MyList<Loot*>* LootChancesController::Seed(int startChanceID, int endChanceID) {
    const int picked = PickIndex(startChanceID, endChanceID);
    if (picked < 0) return nullptr;
    const LootChance& chance = chances[static_cast<size_t>(picked)];
    // An entry with an empty callback yields no loot; calling it would throw.
    return chance.onChanceOk ? chance.onChanceOk() : nullptr;
}

}  // namespace game
