#include "game/lootboxes/LootBoxesMenuController.h"

namespace game {

void LootBoxesMenuController::Init() {
    inst = this;
    inited = true;
}

}  // namespace game
