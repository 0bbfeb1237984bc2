#pragma once
// The reward of a band of final places of the league's week; placeFrom is the worst place that
// still earns it. The table is ordered from the best band to the worst, and only boxes the
// weekly popup grants (ADVANCED, ULTRA) are authored.
#include "game/core/save/LootBoxType.h"

namespace game {

class PvpWeeklyReward {
public:
    struct LootBoxReward {
        LootBoxType lootBoxType = LootBoxType::ADVANCED;
        int quantity = 0;
    };

    int placeFrom = 1;
    int coins = 0;
    int cores = 0;
    LootBoxReward lootBoxReward;
    int itemOfRarityLvl = -1;  // -1: no item
};

}  // namespace game
