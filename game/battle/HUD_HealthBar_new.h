#pragma once
// The player's health and armour bar of the fight. So far only shown or hidden, with
// the fractions it was shown with or moved to.
#include "engine/scene/Behaviour.h"

namespace game {

class HUD_HealthBar_new : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();
    void Show(float healthPercent, float armorPercent, bool showArmor);
    void Hide();
    // The bars move to the fractions; damage is the hit's size in health units.
    void GoHealthPercent(float val, float damage);
    void GoArmorPercent(float val);

    static inline engine::Ref<HUD_HealthBar_new> inst;
    bool inited = false;
    bool shown = false;
    float health = 1.0f;
    float armor = 0.0f;
    bool armorShown = false;
};

}  // namespace game
