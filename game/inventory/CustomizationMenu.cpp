#include "game/inventory/CustomizationMenu.h"

#include "game/inventory/InventoryMenu.h"

namespace game {

void CustomizationMenu::Awake() {
    inst = this;
}

void CustomizationMenu::CheckSkipitsIcon(bool hasSkipits) {
    showsSkipitsIcon = hasSkipits;
}

void CustomizationMenu::HideDown(bool returnToInvMenu) {
    if (flowChecker.currState != FlowChecker::FlowState::ON) return;
    if (InventoryMenu::inst && InventoryMenu::inst->flowChecker.currState != FlowChecker::FlowState::OFF) return;
    flowChecker.currState = FlowChecker::FlowState::OFF;
    if (returnToInvMenu && InventoryMenu::inst) InventoryMenu::inst->ShowUp(false);
}

}  // namespace game
