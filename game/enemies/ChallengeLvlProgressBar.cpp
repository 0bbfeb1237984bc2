#include "game/enemies/ChallengeLvlProgressBar.h"

namespace game {

void ChallengeLvlProgressBar::Awake() {
    inst = this;
}

void ChallengeLvlProgressBar::Deact() {
    shown = false;
}

void ChallengeLvlProgressBar::HideDown(float delay) {
    shown = false;
    hideDelay = delay;
}

}  // namespace game
