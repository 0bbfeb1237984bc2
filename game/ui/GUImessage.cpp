#include "game/ui/GUImessage.h"

namespace game {

void GUImessage::Awake() {
    inst = this;
}

void GUImessage::ShowFight() {
    fightShown = true;
    ++fightShows;
}

void GUImessage::ShowDefeat() {
    defeatShown = true;
}

void GUImessage::CancelRemote() {
    defeatShown = false;
    fightShown = false;
}

void GUImessage::ShowChallengeLevel(int number, int /*count*/) {
    challengeLevelShown = number;
}

}  // namespace game
