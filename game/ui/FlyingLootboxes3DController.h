#pragma once
// Flies loot boxes to the loot-box tab or to the reward slot. So far only the request and what
// was asked, for the callers' sake; the flight itself is not built yet.
#include <functional>
#include <utility>
#include <vector>

#include "game/lootboxes/LootBoxType.h"

namespace game {

class FlyingLootboxes3DController {
public:
    using BoxCount = std::pair<LootBoxType, int>;
    struct Request {
        bool standardTarget = true;
        std::vector<BoxCount> boxes;
    };

    // The callback runs when the last box lands; with no flight yet, at once.
    static void EngageLootboxes(const std::function<void()>& callback, bool standardTarget,
                                const std::vector<BoxCount>& boxes);

    static inline std::vector<Request> requests;
    static void ResetStatics() { requests.clear(); }
};

}  // namespace game
