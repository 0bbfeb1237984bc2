#pragma once
// Where boxes won outside the shop go: into their buy panel's stock, which keeps the count the
// loot-box screen shows in step with the store, or straight into the saved count when the scene
// has no such panel. It only stores: the caller shows and flies the boxes.
#include "game/core/save/LootBoxType.h"

namespace game {

class LootBoxStocks {
public:
    // ADVANCED and ULTRA have a buy panel of their own; other kinds and counts of 0 or less
    // only touch the saved count.
    static void Add(LootBoxType type, int quantity, bool write);
};

}  // namespace game
