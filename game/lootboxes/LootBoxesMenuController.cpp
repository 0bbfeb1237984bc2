#include "game/lootboxes/LootBoxesMenuController.h"

namespace game {

void LootBoxesMenuController::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void LootBoxesMenuController::Init() {
    inst = this;
    inited = true;
}

}  // namespace game
