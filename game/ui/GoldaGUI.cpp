/*
 * Shows the stored golda, redrawn with animation on changes that ask for it and once without
 * animation at Init.
 */
#include "game/ui/GoldaGUI.h"

#include "game/core/save/PrefsCurrencies.h"
#include "game/ui/CountersGUI.h"

namespace game {

void GoldaGUI::Init() {
    inst = this;
    goldaListener = PrefsCurrencies::OnGoldaChanged.Connect([this](const auto& change) {
        if (change.updateTxt) UpdateGoldaText(0, true);
    });
    InitCounter();
    UpdateGoldaText(0, false);
}

void GoldaGUI::UpdateGoldaText(int quantity, bool animateText) {
    // Zero means the stored amount, so passing 0 never forces the counter to zero.
    ShowQuantity(quantity == 0 ? PrefsCurrencies::golda : quantity, animateText);
}

std::string GoldaGUI::GetCurrGoldaText() const {
    return CountersGUI::QuantityToString(PrefsCurrencies::golda);
}

}  // namespace game
