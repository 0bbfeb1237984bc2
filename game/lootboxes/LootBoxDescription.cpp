/*
 * Switches the panel's object and flow state together and passes the same step to the guarantee
 * banner, reached through the menu controller. Init starts the panel hidden without touching the
 * banner.
 */
#include "game/lootboxes/LootBoxDescription.h"

#include "engine/scene/GameObject.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/lootboxes/LootGuarantee.h"

namespace game {

void LootBoxDescription::Init() {
    flowChecker.currState = FlowChecker::FlowState::OFF;
    GetGameObject().SetActive(false);
}

void LootBoxDescription::ShowUp() {
    GetGameObject().SetActive(true);
    flowChecker.currState = FlowChecker::FlowState::ON;
    if (LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get())
        if (LootGuarantee* banner = menu->lootGuarantee.Get()) banner->ShowUp();
}

void LootBoxDescription::HideDown() {
    // Already hidden after Init or an earlier call, so the banner is not told twice.
    if (flowChecker.currState == FlowChecker::FlowState::OFF) return;
    flowChecker.currState = FlowChecker::FlowState::OFF;
    GetGameObject().SetActive(false);
    if (LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get())
        if (LootGuarantee* banner = menu->lootGuarantee.Get()) banner->HideDown();
}

}  // namespace game
