#pragma once
// Where boxes won outside the shop go: into their buy panel's stock, which keeps the count the
// loot-box screen shows in step with the store, or straight into the saved count when the scene
// has no such panel. It only stores: the caller shows and flies the boxes.
#include "game/core/save/LootBoxType.h"

namespace game {

class LootBoxStocks {
public:
    // Each kind has a buy panel of its own; without it the saved count is changed alone.
    static void Add(LootBoxType type, int quantity, bool write);
};

}  // namespace game
