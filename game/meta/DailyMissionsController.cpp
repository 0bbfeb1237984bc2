#include "game/meta/DailyMissionsController.h"

namespace game {

void DailyMissionsController::Awake() {
    inst = this;
}

void DailyMissionsController::Init() {
    inst = this;
    inited = true;
}

void DailyMissionsController::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void DailyMissionsController::CheckSkipitsIcon(bool hasSkipits) {
    showsSkipitsIcon = hasSkipits;
}

}  // namespace game
