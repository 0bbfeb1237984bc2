#include "game/ui/MenuGamover.h"

#include "game/battle/GSt_levelLost.h"
#include "game/battle/GSt_lvlComplete.h"

namespace game {

void MenuGamover::Awake() {
    inst = this;
}

void MenuGamover::Show(bool next, bool retryOrBack_txt) {
    if (shown) return;
    shown = true;
    nextShown = next;
    retryCaption = retryOrBack_txt;
    ++shows;
}

void MenuGamover::OnNextPressed() {
    if (!shown || !nextShown) return;
    shown = false;
    GSt_lvlComplete::inst->OnButtonNextPressed(0, 0);
}

void MenuGamover::OnRetryPressed() {
    if (!shown || nextShown) return;
    shown = false;
    GSt_levelLost::inst->OnButtonRetryPressed();
}

}  // namespace game
