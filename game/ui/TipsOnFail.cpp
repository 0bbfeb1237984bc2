#include "game/ui/TipsOnFail.h"

#include "game/core/save/PlayerPrefsController.h"

namespace game {

void TipsOnFail::Init() {
    inst = this;
    inited = true;
}

void TipsOnFail::ShowUp() {
    shown = PlayerPrefsController::level >= 3;
}

void TipsOnFail::HideDown() {
    shown = false;
}

}  // namespace game
