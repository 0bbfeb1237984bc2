#include "game/ui/GoldaGUI.h"

#include "game/core/save/PlayerPrefsController.h"

namespace game {

void GoldaGUI::Awake() {
    inst = this;
}

void GoldaGUI::UpdateGoldaText(int quantity, bool animateText) {
    shownQuantity = quantity == 0 ? PlayerPrefsController::golda : quantity;
    if (animateText) ++pops;
}

}  // namespace game
