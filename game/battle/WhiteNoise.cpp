#include "game/battle/WhiteNoise.h"

namespace game {

void WhiteNoise::Awake() {
    inst = this;
}

void WhiteNoise::EnableEffect(bool enable, float time) {
    enabled_ = enable;
    fadeTime = time;
}

}  // namespace game
