#include "game/lootboxes/GridLootCollector.h"

#include "game/lootboxes/LootBoxesMenuController.h"

namespace game {

void GridLootCollector::Awake() {
    inst = this;
}

void GridLootCollector::Init() {
    inst = this;
    flowChecker.currState = FlowChecker::FlowState::OFF;
}

void GridLootCollector::OnLootBoxesMenuOpen() {
    hasLoot = false;
}

bool GridLootCollector::TryToProcessUnitedLoot(MyList<UnitedLoot_EquipItem*>& equip, MyList<UnitedLoot_UpCard*>& cards) {
    const int n = equip.Count() + cards.Count();
    if (n > MAX_CELLS) return false;
    cellsFilled = n;
    hasLoot = true;
    return true;
}

bool GridLootCollector::ShowUp() {
    if (!hasLoot) return false;
    hasLoot = false;
    flowChecker.currState = FlowChecker::FlowState::ON;
    if (LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get()) menu->OnLootShowUpComplete();
    return true;
}

void GridLootCollector::HideDown() {
    flowChecker.currState = FlowChecker::FlowState::OFF;
}

void GridLootCollector::ResetStatics() {
    inst = nullptr;
}

}  // namespace game
