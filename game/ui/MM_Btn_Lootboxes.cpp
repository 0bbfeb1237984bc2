#include "game/ui/MM_Btn_Lootboxes.h"

#include <algorithm>

#include "game/core/save/PlayerPrefsController.h"
#include "game/lootboxes/LootBoxesMenuController.h"

namespace game {

void MM_Btn_Lootboxes::Awake() {
    inst = this;
}

void MM_Btn_Lootboxes::Init() {
    BaseInit();
}

bool MM_Btn_Lootboxes::CanShowUpThisMenu() {
    return LootBoxesMenuController::inst &&
           LootBoxesMenuController::inst->flowChecker.currState == FlowChecker::FlowState::OFF;
}

bool MM_Btn_Lootboxes::CanHideDownThisMenu() {
    return !LootBoxesMenuController::inst || LootBoxesMenuController::inst->CanClick();
}

void MM_Btn_Lootboxes::ShowUpThisMenu() {
    if (LootBoxesMenuController::inst) LootBoxesMenuController::inst->ShowUp();
}

void MM_Btn_Lootboxes::HideDownThisMenu() {
    if (LootBoxesMenuController::inst) LootBoxesMenuController::inst->HideDown();
}

void MM_Btn_Lootboxes::ToggleThisMenuOn() {
    ShowUpThisMenu();
}

void MM_Btn_Lootboxes::CheckAndStartNotif() {
    if (!isEnabled()) return;
    badgeCount = 0;
    for (LootBoxType t : {LootBoxType::SIMPLE, LootBoxType::ADVANCED, LootBoxType::ULTRA})
        badgeCount += std::max(0, PlayerPrefsController::GetLootBoxesOfTypeQuantity(t));
    badgePulsing = badgeCount > 0;
}

void MM_Btn_Lootboxes::StopNotif() {
    badgePulsing = false;
}

void MM_Btn_Lootboxes::CheckShowToolTip(float /*delay*/) {}

void MM_Btn_Lootboxes::HideToolTip() {}

}  // namespace game
