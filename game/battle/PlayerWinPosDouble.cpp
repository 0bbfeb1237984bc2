#include "game/battle/PlayerWinPosDouble.h"

namespace game {

void PlayerWinPosDouble::Awake() {
    inst = this;
}

void PlayerWinPosDouble::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void PlayerWinPosDouble::Show() {
    shown = true;
}

void PlayerWinPosDouble::Disable() {
    shown = false;
}

}  // namespace game
