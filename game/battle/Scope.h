#pragma once
// The aiming scope of the fight's HUD. So far only its hiding.
#include "engine/scene/Behaviour.h"

namespace game {

class Scope : public engine::Behaviour {
public:
    void Awake() override;

    void Hide(float time);
    // mode: 0 plain hit, 1 body part hit, 2 body part broken, 3 knock-out.
    void ShowHitCross(int mode);

    static inline engine::Ref<Scope> inst;
    bool shown = false;
    float hideTime = 0.0f;
    int lastHitCross = -1;
};

}  // namespace game
