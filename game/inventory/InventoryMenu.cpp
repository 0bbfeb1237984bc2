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

}  // namespace game
