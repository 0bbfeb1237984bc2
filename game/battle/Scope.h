#pragma once
// The aiming scope of the fight's HUD. So far only its hiding.
#include "engine/scene/Behaviour.h"

namespace game {

class Scope : public engine::Behaviour {
public:
    void Awake() override;

    void Hide(float time);

    static inline engine::Ref<Scope> inst;
    bool shown = false;
    float hideTime = 0.0f;
};

}  // namespace game
