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

void ChallengeLvlProgressBar::ShowUp(const MissionDescription& /*missionDescription*/, float /*time*/) {
    shown = true;
    enemiesDefeated = 0;
}

void ChallengeLvlProgressBar::OnEnemyDefeated(float /*delay*/) {
    ++enemiesDefeated;
}

}  // namespace game
