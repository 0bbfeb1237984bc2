#include "game/inventory/CustomizationMenu.h"

namespace game {

void CustomizationMenu::Awake() {
    inst = this;
}

void CustomizationMenu::CheckSkipitsIcon(bool hasSkipits) {
    showsSkipitsIcon = hasSkipits;
}

}  // namespace game
