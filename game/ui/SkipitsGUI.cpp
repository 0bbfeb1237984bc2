/*
 * Shows the stored ticket count in the HUD counter and refreshes it, animated, on each change
 * signal that asks for a text update.
 */
#include "game/ui/SkipitsGUI.h"

#include "game/core/save/PlayerPrefsController.h"

namespace game {

void SkipitsGUI::Init() {
    inst = this;
    skipitsListener = PlayerPrefsController::OnSkipitsChanged.Connect([this](const auto& change) {
        if (change.updateTxt) UpdateText(-1, true);
    });
    InitCounter();
    UpdateText(-1, false);
}

void SkipitsGUI::UpdateText(int quantity, bool animateText) {
    ShowQuantity(quantity < 0 ? PlayerPrefsController::skipits : quantity, animateText);
}

}  // namespace game
