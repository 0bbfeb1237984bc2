#include "game/inventory/EquipItemScreen.h"

namespace game {

void EquipItemScreen::Awake() {
    inst = this;
}

void EquipItemScreen::CheckSkipitsIcon(bool hasSkipits) {
    showsSkipitsIcon = hasSkipits;
}

}  // namespace game
