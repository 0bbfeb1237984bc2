#include "game/inventory/UpgradeCardsController.h"

namespace game {

void UpgradeCardsController::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void UpgradeCardsController::Init() {
    inst = this;
    inited = true;
}

}  // namespace game
