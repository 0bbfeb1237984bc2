#include "game/lootboxes/LootBoxesMenuController.h"

#include <algorithm>

#include "game/core/save/PlayerPrefsController.h"
#include "game/lootboxes/GridLootCollector.h"
#include "game/lootboxes/LootBoxSM_buyTutorial.h"
#include "game/lootboxes/LootBoxSubMenu.h"
#include "game/lootboxes/LootGuarantee.h"
#include "game/lootboxes/TotalLootCollector.h"

namespace game {

void LootBoxesMenuController::ResetStatics() {
    inst = nullptr;
}

void LootBoxesMenuController::Init() {
    inst = this;
    flowChecker.currState = FlowChecker::FlowState::OFF;
    if (TotalLootCollector* t = totalLootCollector.Get()) t->Init();
    if (GridLootCollector* g = gridLootCollector.Get()) g->Init();
    for (const auto& shop : sm_modules_buy)
        if (LootBoxSubMenu* s = shop.Get()) s->Init();
    if (LootGuarantee* g = lootGuarantee.Get()) g->Init();
    if (LootBoxSM_buyTutorial* t = module_buyTutorial.Get()) t->Init();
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

bool LootBoxesMenuController::CanClick() const {
    return flowChecker.currState == FlowChecker::FlowState::ON && !animation_cameraTransition_active &&
           boxesInAnimatoin <= 0 && !animation_lootHolders_active && !animation_receiveLoot_active;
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

void LootBoxesMenuController::OpenCurrentLootBox() {
    animation_receiveLoot_active = true;
    boxesInAnimatoin = 1;
}

void LootBoxesMenuController::PrepareLootHolders(MyList<Loot*>& loot) {
    lootHoldersShown = loot.Count();
}

void LootBoxesMenuController::OnLootShowUpComplete() {
    animation_lootHolders_active = false;
    animation_receiveLoot_active = false;
}

LootBoxSubMenu* LootBoxesMenuController::GetModuleBtType(LootBoxType type) const {
    for (const auto& shop : sm_modules_buy)
        if (LootBoxSubMenu* s = shop.Get(); s && s->lootBoxType == type) return s;
    return nullptr;
}

}  // namespace game
