#include "game/ui/MM_Btn_Inventory.h"

namespace game {

void MM_Btn_Inventory::Awake() {
    inst = this;
}

void MM_Btn_Inventory::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void MM_Btn_Inventory::CheckAndStartNotif() {
    if (!buttonEnabled) return;
    ++badgeChecks;
}

}  // namespace game
