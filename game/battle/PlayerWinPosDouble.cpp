#include "game/battle/PlayerWinPosDouble.h"

namespace game {

void PlayerWinPosDouble::Awake() {
    inst = this;
}

void PlayerWinPosDouble::Show() {
    shown = true;
}

void PlayerWinPosDouble::Disable() {
    shown = false;
}

}  // namespace game
