#include "game/inventory/InventoryMenu.h"

namespace game {

void InventoryMenu::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void InventoryMenu::Init() {
    inst = this;
    inited = true;
}

}  // namespace game
