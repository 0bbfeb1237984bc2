#include "game/inventory/InventoryMenu.h"

#include "game/ui/OopsMsg.h"

namespace game {

void InventoryMenu::Init() {
    inst = this;
    if (oopsMsg) oopsMsg->Init();
    inited = true;
}

void InventoryMenu::ResetStatics() {
    inst.Reset();
}

}  // namespace game
