#include "game/inventory/EquipItemScreen.h"

#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/save/PlayerPrefsController.h"

namespace game {

void EquipItemScreen::Awake() {
    inst = this;
}

void EquipItemScreen::CheckSkipitsIcon(bool hasSkipits) {
    showsSkipitsIcon = hasSkipits;
}

bool EquipItemScreen::ShowUp(EquipItem* item) {
    if (!item || shownItem == item) return false;
    shownItem = item;
    PlayerPrefsController::SetEquipItemUnseenState(item->itemID_tuple, false);
    if (item->go_notificationNewItem) item->go_notificationNewItem->SetActive(false);
    if (item->selectedInSlot) item->selectedInSlot->DisableNewItemNotification();
    return true;
}

bool EquipItemScreen::CheckCanUpgradeItem(const EquipItem* /*item*/) {
    return false;
}

void EquipItemScreen::UpgradeNewItem(EquipItem* newItem, int newLvl, int minLevel) {
    if (!newItem) return;
    int levelsLeft = newLvl - minLevel;
    bool grew = true;
    while (levelsLeft > 0 && grew) {
        grew = false;
        for (EquipmentSpec& spec : newItem->upgradeableSpecs) {
            if (levelsLeft <= 0) break;
            if (!spec.canUpgrade) continue;
            spec.Upgrade(1);
            --levelsLeft;
            grew = true;
        }
    }
    newItem->SetCurrUpgradeLevel(newLvl);
}

bool EquipItemScreen::CheckCanUpgradeItems(bool checkHasAtLeastOne) {
    const EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get();
    if (!pools) return false;
    bool any = false;
    for (const auto& [id, items] : pools->instances_primID_rarLvl) {
        for (int i = 0; i < items.Count(); ++i) {
            if (!CheckCanUpgradeItem(items[i])) continue;
            if (checkHasAtLeastOne) return true;
            any = true;
        }
    }
    return any;
}

}  // namespace game
