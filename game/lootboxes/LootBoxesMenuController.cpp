#include "game/lootboxes/LootBoxesMenuController.h"

namespace game {

void LootBoxesMenuController::Init() {
    inst = this;
    inited = true;
}

bool LootBoxesMenuController::ShowUp() {
    if (flowChecker.currState != FlowChecker::FlowState::OFF) return false;
    flowChecker.currState = FlowChecker::FlowState::ON;
    return true;
}

void LootBoxesMenuController::HideDown() {
    if (!CanClick()) return;
    flowChecker.currState = FlowChecker::FlowState::OFF;
}

}  // namespace game
