#include "game/ui/Menu_Gamover_Fail.h"

#include "game/battle/GSt_levelLost.h"
#include "game/battle/GameManager.h"

namespace game {

void Menu_Gamover_Fail::Awake() {
    inst = this;
}

void Menu_Gamover_Fail::CheckSkipitsIcon(bool hasSkipits) {
    showsSkipitsIcon = hasSkipits;
}

void Menu_Gamover_Fail::ShowUp() {
    shown = true;
}

void Menu_Gamover_Fail::Revive() {
    if (!shown) return;
    shown = false;
    GameManager::inst->SetGameState(GSt_revive::inst);
}

void Menu_Gamover_Fail::Refuse() {
    if (!shown) return;
    shown = false;
    GSt_levelLost::inst->OnButtonRetryPressed();
}

}  // namespace game
