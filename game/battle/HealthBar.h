#pragma once
// The enemy's health bar over the enemy. So far only its slide-out after a defeat.
#include "engine/scene/Behaviour.h"

namespace game {

class HealthBar : public engine::Behaviour {
public:
    void Awake() override;

    void HideDown(float delay);

    static inline engine::Ref<HealthBar> inst;
    bool hidden = false;
    float hideDelay = 0.0f;
};

}  // namespace game
