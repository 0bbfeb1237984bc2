#include "game/battle/PlayerRobot.h"

namespace game {

void PlayerRobot::Awake() {
    inst = this;
}

void PlayerRobot::OnGameOver() {
    gameOver = true;
}

}  // namespace game
