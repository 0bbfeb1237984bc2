#pragma once
// The enemy's health bar over the enemy. So far only its slide-out after a defeat.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace game {

class HealthBar : public engine::Behaviour {
public:
    void Awake() override;

    // hpMax: the health shown at a full bar (total x 100); val: the health fraction.
    void ShowUp(bool pvp, engine::Transform* targetTransform, engine::Vector3 targetOffset, float hpMax,
                float val, bool vip, bool boss);
    // damage is shown x 100 already; dmgType 0 normal, 1 critical, 2 stunned bonus.
    void SetVal(float percent, bool fillAddDragging, float damage, int dmgType);
    void HideDown(float delay);

    static inline engine::Ref<HealthBar> inst;
    bool hidden = false;
    float val = 0.0f;
    float hideDelay = 0.0f;
};

}  // namespace game
