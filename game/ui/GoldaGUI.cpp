#include "game/ui/GoldaGUI.h"

#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/CountersGUI.h"

namespace game {

void GoldaGUI::Init() {
    inst = this;
    InitCounter();
    UpdateGoldaText(0, false);
}

void GoldaGUI::UpdateGoldaText(int quantity, bool animateText) {
    ShowQuantity(quantity == 0 ? PlayerPrefsController::golda : quantity, animateText);
}

std::string GoldaGUI::GetCurrGoldaText() const {
    return CountersGUI::QuantityToString(PlayerPrefsController::golda);
}

}  // namespace game
