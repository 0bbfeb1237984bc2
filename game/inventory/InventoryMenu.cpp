#include "game/inventory/InventoryMenu.h"

#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/ui/OopsMsg.h"

namespace game {

void InventoryMenu::Init() {
    inst = this;
    if (EquipTypePoolsController* pools = equipTypePoolsController.Get()) pools->Init();
    if (EquipSlotsController* slots = equipSlotsController.Get()) slots->Init();
    if (oopsMsg) oopsMsg->Init();
    inited = true;
}

void InventoryMenu::ShowUp(bool /*ignoreCamera*/) {
    flowChecker.currState = FlowChecker::FlowState::ON;
}

bool InventoryMenu::HideDown(bool /*ignoreCamera*/) {
    if (flowChecker.currState != FlowChecker::FlowState::ON) return false;
    flowChecker.currState = FlowChecker::FlowState::OFF;
    return true;
}

}  // namespace game
