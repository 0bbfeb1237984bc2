#include "game/inventory/InventoryMenu.h"

namespace game {

void InventoryMenu::Init() {
    inst = this;
    inited = true;
}

}  // namespace game
