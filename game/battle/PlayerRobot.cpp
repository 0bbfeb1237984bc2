#include "game/battle/PlayerRobot.h"

namespace game {

void PlayerRobot::Awake() {
    inst = this;
}

void PlayerRobot::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void PlayerRobot::OnGameOver() {
    gameOver = true;
}

}  // namespace game
