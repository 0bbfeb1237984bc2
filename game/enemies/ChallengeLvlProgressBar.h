#pragma once
// The progress bar of a challenge mission's enemies.
#include "engine/scene/Behaviour.h"

namespace game {

class ChallengeLvlProgressBar : public engine::Behaviour {
public:
    void Awake() override;

    void Deact();
    void HideDown(float delay);

    static inline engine::Ref<ChallengeLvlProgressBar> inst;
    bool shown = false;
    float hideDelay = 0.0f;
};

}  // namespace game
