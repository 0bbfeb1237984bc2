#include "game/ui/MM_Btn_Inventory.h"

#include "game/core/save/PlayerPrefsController.h"
#include "game/inventory/InventoryMenu.h"

namespace game {

void MM_Btn_Inventory::Awake() {
    inst = this;
}

void MM_Btn_Inventory::Init() {
    BaseInit();
    if (PlayerPrefsController::level >= 3) SetEnabled(true, true);
}

bool MM_Btn_Inventory::CanShowUpThisMenu() {
    return InventoryMenu::inst != nullptr;
}

bool MM_Btn_Inventory::CanHideDownThisMenu() {
    return true;
}

void MM_Btn_Inventory::ShowUpThisMenu() {
    if (InventoryMenu::inst) InventoryMenu::inst->ShowUp(false);
}

void MM_Btn_Inventory::HideDownThisMenu() {
    if (InventoryMenu::inst) InventoryMenu::inst->HideDown(false);
}

void MM_Btn_Inventory::ToggleThisMenuOn() {
    if (InventoryMenu::inst) InventoryMenu::inst->ShowUp(true);
}

void MM_Btn_Inventory::CheckAndStartNotif() {
    if (!isEnabled()) return;
    ++badgeChecks;
}

void MM_Btn_Inventory::StopNotif() {}

}  // namespace game
