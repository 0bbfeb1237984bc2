#include "game/ui/SkipitsGUI.h"

#include "game/core/save/PlayerPrefsController.h"

namespace game {

void SkipitsGUI::Init() {
    inst = this;
    InitCounter();
    UpdateText(-1, false);
}

void SkipitsGUI::UpdateText(int quantity, bool animateText) {
    ShowQuantity(quantity < 0 ? PlayerPrefsController::skipits : quantity, animateText);
}

}  // namespace game
