#include "game/inventory/CustomizationMenu.h"

namespace game {

void CustomizationMenu::Awake() {
    inst = this;
}

void CustomizationMenu::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void CustomizationMenu::CheckSkipitsIcon(bool hasSkipits) {
    showsSkipitsIcon = hasSkipits;
}

}  // namespace game
