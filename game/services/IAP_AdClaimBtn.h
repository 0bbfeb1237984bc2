#pragma once
// The rewarded-video combo's button on the planet map, from level 4: it opens the shop and
// plays the combo offer's video there. Its active face and its cooldown face replace each other
// by the cooldown it shares with the shop's combo tile, so a claim on either shows on both.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"

namespace engine {
class RectTransform;
}

namespace game {

class IAP_ACB_ModuleActive;
class IAP_ACB_ModuleCooldown;

class IAP_AdClaimBtn : public engine::Behaviour {
public:
    void Init();
    void ShowUp(float delay);
    void HideDown();
    void Deact();
    void CheckSkipitsIcon(bool hasSkipits);
    void OnClaimed();

    static bool Activated();

    static inline engine::Ref<IAP_AdClaimBtn> inst;

    engine::Subscription skipitsListener;  // connected where inst is set
    engine::Ref<engine::RectTransform> rt;
    float stdScale = 1.0f;
    engine::Ref<engine::RectTransform> rt_star;
    engine::Ref<IAP_ACB_ModuleActive> moduleActive;
    engine::Ref<IAP_ACB_ModuleCooldown> moduleCooldown;
    FlowChecker flowChecker;
    TweenValue tween_showHide;
    TweenValue tween_starRotationFX;
    bool toggleOffNotInTime = false;

private:
    void OnClick();
    void OnPopComplete();
    void CheckCooldown();
};

}  // namespace game
