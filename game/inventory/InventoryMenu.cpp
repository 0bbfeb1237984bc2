#include "game/inventory/InventoryMenu.h"

#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePoolsController.h"

namespace game {

void InventoryMenu::Init() {
    inst = this;
    if (EquipTypePoolsController* pools = equipTypePoolsController.Get()) pools->Init();
    if (EquipSlotsController* slots = equipSlotsController.Get()) slots->Init();
    inited = true;
}

}  // namespace game
