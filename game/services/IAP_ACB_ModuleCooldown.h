#pragma once
// The claim button's cooldown face: a turning arrow beside the countdown of the offer cooldown
// timer on the same object, which shares its start with the shop's combo offer.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace engine {
class RectTransform;
}

namespace game {

class OfferCooldownTimer;

class IAP_ACB_ModuleCooldown : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Init();

    engine::Ref<engine::RectTransform> rt_arrow;
    engine::Ref<OfferCooldownTimer> cooldownTimer;
    TweenValue tween_rotateArrow;
    bool inited = false;

private:
    void SetArrow(float degrees);
};

}  // namespace game
