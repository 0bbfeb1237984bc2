#pragma once
// The screen's white-noise effect of a damaged robot. So far only on or off.
#include "engine/scene/Behaviour.h"

namespace game {

class WhiteNoise : public engine::Behaviour {
public:
    void Awake() override;

    void EnableEffect(bool enable, float time);

    static inline engine::Ref<WhiteNoise> inst;
    bool enabled_ = false;
    float fadeTime = 0.0f;
};

}  // namespace game
