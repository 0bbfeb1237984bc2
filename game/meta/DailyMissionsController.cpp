#include "game/meta/DailyMissionsController.h"

namespace game {

void DailyMissionsController::Init() {
    inst = this;
    inited = true;
}

void DailyMissionsController::CheckSkipitsIcon(bool hasSkipits) {
    showsSkipitsIcon = hasSkipits;
}

void DailyMissionsController::HideDown(bool /*snd*/) {}

}  // namespace game
