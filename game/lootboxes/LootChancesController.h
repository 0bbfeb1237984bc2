#pragma once
// A drop table: entries in the order the table was built, picked by weight over the whole
// table or over a sub-range of it (the simple box's cards-only roll draws among its card
// entries alone, with their own weights).
#include <vector>

#include "game/core/MyList.h"
#include "game/lootboxes/LootChance.h"

namespace game {

class Loot;

class LootChancesController {
public:
    LootChancesController() = default;
    explicit LootChancesController(std::vector<LootChance> chances);

    // The picked entry's loot, or none. A start below 0 means the first entry, an end below 0
    // or past the table the last one, so (-1, -1) is the whole table.
    MyList<Loot*>* Seed(int startChanceID, int endChanceID);
    // Only the pick, without running the entry; -1 on an empty table.
    int PickIndex(int startChanceID, int endChanceID) const;

    std::vector<LootChance> chances;
};

}  // namespace game
