#include "game/core/Shaker.h"

#include <algorithm>

namespace game {

void Shaker::Awake() {
    CheckInit();
}

void Shaker::CheckInit() {
    if (inited) return;
    inited = true;
}

void Shaker::Shake(float force, float time) {
    if (force == 0.0f) return;
    CheckInit();
    shakingForce = overallMultiplier * force;
    // The tween's time floor: a shake lasts at least one step at 120 frames per second.
    shakeTime = time < 0.0f ? 0.75f : std::max(time, 0.008333334f);
    ++shakes;
}

}  // namespace game
