#include "game/battle/ReviveParticles.h"

namespace game {

void ReviveParticles::Awake() {
    inst = this;
}

void ReviveParticles::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void ReviveParticles::Play() {
    playing = true;
}

void ReviveParticles::Stop() {
    playing = false;
}

}  // namespace game
