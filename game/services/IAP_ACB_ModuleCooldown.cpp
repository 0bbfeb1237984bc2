/*
 * Turns the arrow of the cooldown face while the face is enabled, and tells the timer on the same
 * object how long the cooldown is. Init must run first; until then enabling and disabling do
 * nothing.
 */
#include "game/services/IAP_ACB_ModuleCooldown.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/services/OfferCooldownTimer.h"

namespace game {

void IAP_ACB_ModuleCooldown::Init() {
    inited = true;
    // One turn runs from 0 to -360 degrees: at a quarter of it the arrow stands at -90.
    tween_rotateArrow = TweenValue(1.0f, [this](float p) { SetArrow(p * -360.0f); });
    tween_rotateArrow.looping = Tween::Looping::REPEAT;
    tween_rotateArrow.startState = Tween::State::DELAY;
    tween_rotateArrow.SetDelay(0.4f);
    tween_rotateArrow.unscaledDeltaTime = true;
    cooldownTimer = GetComponent<OfferCooldownTimer>();
    // The delay is given as a function, so a remote value that arrives after Init is still used.
    if (OfferCooldownTimer* timer = cooldownTimer.Get())
        timer->getMinutesDelay = [] { return MyFirebaseRemoteConfig::cooldown_after_RV_special_offer; };
    GetGameObject().SetActive(false);
}

void IAP_ACB_ModuleCooldown::OnEnable() {
    if (!inited) return;
    tween_rotateArrow.Break();
    SetArrow(0.0f);
    tween_rotateArrow.delayTimer = 0.4f;
    tween_rotateArrow.Start();
}

void IAP_ACB_ModuleCooldown::OnDisable() {
    if (inited) tween_rotateArrow.Break();
}

void IAP_ACB_ModuleCooldown::SetArrow(float degrees) {
    if (engine::RectTransform* arrow = rt_arrow.Get()) arrow->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

}  // namespace game
