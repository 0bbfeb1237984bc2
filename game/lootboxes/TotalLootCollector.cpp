#include "game/lootboxes/TotalLootCollector.h"

#include "game/lootboxes/LootBoxesMenuController.h"

namespace game {

void TotalLootCollector::Awake() {
    inst = this;
}

void TotalLootCollector::ResetStatics() {
    inst = nullptr;
}

void TotalLootCollector::Init() {
    inst = this;
    flowChecker.currState = FlowChecker::FlowState::OFF;
}

void TotalLootCollector::OnLootBoxesMenuOpen() {
    hasLoot = false;
}

void TotalLootCollector::ProcessUnitedLoot(MyList<UnitedLoot_EquipItem*>& equip, MyList<UnitedLoot_UpCard*>& cards) {
    rowsFilled = equip.Count() + cards.Count();
    hasLoot = true;
}

bool TotalLootCollector::ShowUp() {
    if (!hasLoot) return false;
    hasLoot = false;
    flowChecker.currState = FlowChecker::FlowState::ON;
    if (LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get()) menu->OnLootShowUpComplete();
    return true;
}

void TotalLootCollector::HideDown() {
    flowChecker.currState = FlowChecker::FlowState::OFF;
}

}  // namespace game
