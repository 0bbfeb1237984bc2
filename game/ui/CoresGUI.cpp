/*
 * Keeps the counter's text in step with the stored cores and records the shown number in
 * coresDisplayed.
 */
#include "game/ui/CoresGUI.h"

#include "game/core/save/PrefsCurrencies.h"

namespace game {

void CoresGUI::Init() {
    inst = this;
    coresListener = PrefsCurrencies::OnCoresChanged.Connect([this](const auto& change) {
        // Without updateTxt the old number stays, free to be counted up through UpdateText.
        if (change.updateTxt) UpdateText(0, true);
    });
    InitCounter();
    UpdateText(0, false);
}

void CoresGUI::UpdateText(int quantity, bool animateText) {
    coresDisplayed = quantity == 0 ? PrefsCurrencies::cores : quantity;
    ShowQuantity(coresDisplayed, animateText);
}

}  // namespace game
