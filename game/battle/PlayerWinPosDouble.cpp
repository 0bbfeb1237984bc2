#include "game/battle/PlayerWinPosDouble.h"

namespace game {

void PlayerWinPosDouble::Init() {
    inst = this;
    Disable();
}

void PlayerWinPosDouble::Show() {
    shown = true;
}

void PlayerWinPosDouble::Disable() {
    shown = false;
}

}  // namespace game
