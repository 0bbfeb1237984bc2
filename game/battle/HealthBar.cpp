#include "game/battle/HealthBar.h"

namespace game {

void HealthBar::Awake() {
    inst = this;
}

void HealthBar::HideDown(float delay) {
    hidden = true;
    hideDelay = delay;
}

}  // namespace game
