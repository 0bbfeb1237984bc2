/*
 * Keeps the counter in step with the stored skipits through their change signal, and fills it once
 * without animation when it is set up.
 */
#include "game/ui/SkipitsGUI.h"

#include "game/core/save/PrefsCurrencies.h"

namespace game {

void SkipitsGUI::Init() {
    inst = this;
    skipitsListener = PrefsCurrencies::OnSkipitsChanged.Connect([this](const auto& change) {
        if (change.updateTxt) UpdateText(-1, true);
    });
    InitCounter();
    UpdateText(-1, false);
}

void SkipitsGUI::UpdateText(int quantity, bool animateText) {
    ShowQuantity(quantity < 0 ? PrefsCurrencies::skipits : quantity, animateText);
}

}  // namespace game
