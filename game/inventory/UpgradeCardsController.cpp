#include "game/inventory/UpgradeCardsController.h"

namespace game {

void UpgradeCardsController::Init() {
    inst = this;
    inited = true;
}

}  // namespace game
