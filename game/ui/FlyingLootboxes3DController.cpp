#include "game/ui/FlyingLootboxes3DController.h"

namespace game {

void FlyingLootboxes3DController::EngageLootboxes(const std::function<void()>& callback, bool standardTarget,
                                                  const std::vector<BoxCount>& boxes) {
    requests.push_back({standardTarget, boxes});
    if (callback) callback();
}

}  // namespace game
