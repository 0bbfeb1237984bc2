#include "game/ui/CoresGUI.h"

#include "game/core/save/PlayerPrefsController.h"

namespace game {

void CoresGUI::Awake() {
    inst = this;
}

void CoresGUI::UpdateText(int quantity, bool animateText) {
    shownQuantity = quantity == 0 ? PlayerPrefsController::cores : quantity;
    if (animateText) ++pops;
}

}  // namespace game
