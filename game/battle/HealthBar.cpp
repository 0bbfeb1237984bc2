#include "game/battle/HealthBar.h"

namespace game {

void HealthBar::Awake() {
    inst = this;
}

void HealthBar::ShowUp(bool /*pvp*/, engine::Transform* /*targetTransform*/, engine::Vector3 /*targetOffset*/,
                       float /*hpMax*/, float v, bool /*vip*/, bool /*boss*/) {
    hidden = false;
    val = v;
}

void HealthBar::SetVal(float percent, bool /*fillAddDragging*/, float /*damage*/, int /*dmgType*/) {
    val = percent < 0.0f ? 0.0f : (percent > 1.0f ? 1.0f : percent);
}

void HealthBar::HideDown(float delay) {
    hidden = true;
    hideDelay = delay;
}

}  // namespace game
