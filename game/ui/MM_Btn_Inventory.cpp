#include "game/ui/MM_Btn_Inventory.h"

namespace game {

void MM_Btn_Inventory::Awake() {
    inst = this;
}

void MM_Btn_Inventory::CheckAndStartNotif() {
    if (!buttonEnabled) return;
    ++badgeChecks;
}

}  // namespace game
