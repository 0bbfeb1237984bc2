#include "game/battle/HUD_HealthBar_new.h"

namespace game {

void HUD_HealthBar_new::Init() {
    inst = this;
    inited = true;
}

void HUD_HealthBar_new::Show(float healthPercent, float armorPercent, bool showArmor) {
    shown = true;
    health = healthPercent;
    armor = armorPercent;
    armorShown = showArmor;
}

void HUD_HealthBar_new::GoHealthPercent(float val, float /*damage*/) {
    health = val;
}

void HUD_HealthBar_new::GoArmorPercent(float val) {
    armor = val;
}

void HUD_HealthBar_new::Hide() {
    shown = false;
}

}  // namespace game
