#include "game/ui/SkipitsGUI.h"

#include "game/core/save/PlayerPrefsController.h"

namespace game {

void SkipitsGUI::Awake() {
    inst = this;
}

void SkipitsGUI::UpdateText(int quantity, bool animateText) {
    shownQuantity = quantity < 0 ? PlayerPrefsController::skipits : quantity;
    if (animateText) ++pops;
}

}  // namespace game
