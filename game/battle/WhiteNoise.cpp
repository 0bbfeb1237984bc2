#include "game/battle/WhiteNoise.h"

namespace game {

void WhiteNoise::Awake() {
    inst = this;
}

void WhiteNoise::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void WhiteNoise::EnableEffect(bool enable, float time) {
    enabled_ = enable;
    fadeTime = time;
}

}  // namespace game
