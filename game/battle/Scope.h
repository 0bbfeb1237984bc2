#pragma once
// The aiming scope of the fight's HUD. So far only shown in a mode or hidden.
#include "engine/scene/Behaviour.h"
#include "game/battle/ScopeMode.h"

namespace game {

class Scope : public engine::Behaviour {
public:
    void Awake() override;

    void Show(ScopeMode scopeMode, float time);
    void Hide(float time);

    static inline engine::Ref<Scope> inst;
    bool shown = false;
    ScopeMode mode = ScopeMode::DEFAULT;
    float hideTime = 0.0f;
};

}  // namespace game
