#include "game/lootboxes/LootBoxesMenuController.h"

#include <algorithm>

#include "game/core/save/PlayerPrefsController.h"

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

int LootBoxesMenuController::HasLootboxes() {
    int total = 0;
    for (LootBoxType t : {LootBoxType::SIMPLE, LootBoxType::ADVANCED, LootBoxType::ULTRA})
        total += std::max(0, PlayerPrefsController::GetLootBoxesOfTypeQuantity(t));
    return total;
}

int LootBoxesMenuController::lastTimeOpenedLb() {
    return std::max(0, PlayerPrefsController::LastTimeOpenedLootBoxes_get());
}

}  // namespace game
