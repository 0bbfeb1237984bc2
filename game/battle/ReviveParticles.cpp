#include "game/battle/ReviveParticles.h"

namespace game {

void ReviveParticles::Awake() {
    inst = this;
}

void ReviveParticles::Play() {
    playing = true;
}

void ReviveParticles::Stop() {
    playing = false;
}

}  // namespace game
