#include "game/battle/StickmenController.h"

namespace game {

void StickmenController::Awake() {
    inst = this;
}

void StickmenController::Runaway() {
    ranAway = true;
}

void StickmenController::OnLvlComplete() {
    celebrating = true;
}

void StickmenController::Disable() {
    ranAway = false;
    celebrating = false;
}

}  // namespace game
