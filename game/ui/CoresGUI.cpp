#include "game/ui/CoresGUI.h"

#include "game/core/save/PlayerPrefsController.h"

namespace game {

void CoresGUI::Init() {
    inst = this;
    InitCounter();
    UpdateText(0, false);
}

void CoresGUI::UpdateText(int quantity, bool animateText) {
    coresDisplayed = quantity == 0 ? PlayerPrefsController::cores : quantity;
    ShowQuantity(coresDisplayed, animateText);
}

}  // namespace game
