#include "game/planets/EnemyWeaken_missionScreen.h"

namespace game {

void EnemyWeaken_missionScreen::Awake() {
    inst = this;
}

void EnemyWeaken_missionScreen::CheckSkipitsIcon(bool hasSkipits) {
    showsSkipitsIcon = hasSkipits;
}

}  // namespace game
