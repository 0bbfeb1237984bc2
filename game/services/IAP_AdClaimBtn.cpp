/*
 * Drives the button through four flow states: off, popping in, on and shrinking away. ShowUp and
 * HideDown set the transitional state and start one shared scale tween, whose completion settles
 * the state. A tap counts only in the on state and passes the claim to the shop as a callback.
 * Init must run first, as it builds the tweens and ends with the button off.
 */
#include "game/services/IAP_AdClaimBtn.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/MyButton.h"
#include "game/core/Easing.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/core/save/PrefsProgress.h"
#include "game/services/AdsController.h"
#include "game/services/IAP_ACB_ModuleActive.h"
#include "game/services/IAP_ACB_ModuleCooldown.h"
#include "game/services/IAP_Controller.h"
#include "game/services/OfferCooldownTimer.h"
#include "game/ui/OopsMsg.h"

namespace game {

using FS = FlowChecker::FlowState;

bool IAP_AdClaimBtn::Activated() {
    return PrefsProgress::level > 3;
}

void IAP_AdClaimBtn::Init() {
    inst = this;
    skipitsListener = PrefsCurrencies::OnSkipitsChanged.Connect(
        [this](const auto&) { CheckSkipitsIcon(PrefsCurrencies::skipits > 0); });
    flowChecker = FlowChecker{};
    rt = GetComponent<engine::RectTransform>();
    // Read before ShowUp sets the scale to zero; every later size is a fraction of it. With 0.8
    // here, a tween value of 0.5 gives a scale of 0.4.
    stdScale = GetTransform().localScale.x;
    if (IAP_ACB_ModuleActive* face = moduleActive.Get()) face->Init();
    if (IAP_ACB_ModuleCooldown* face = moduleCooldown.Get()) face->Init();
    tween_showHide = TweenValue(1.0f, [this](float p) {
        const float s = stdScale * p;
        GetTransform().localScale = {s, s, s};
    });
    tween_showHide.unscaledDeltaTime = true;
    tween_showHide.onComplete = [this] { OnPopComplete(); };
    tween_starRotationFX = TweenValue(
        8.0f,
        [this](float p) {
            if (engine::RectTransform* star = rt_star.Get())
                star->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, p * 360.0f});
        },
        &Easing::InOutQuad::inst);
    // The star turns a full circle in 8 seconds, then turns back.
    tween_starRotationFX.looping = Tween::Looping::PING_PONG;
    tween_starRotationFX.unscaledDeltaTime = true;
    if (MyButton* button = GetGameObject().GetComponentInChildren<MyButton>(true)) button->onClick = [this] { OnClick(); };
    Deact();
}

void IAP_AdClaimBtn::ShowUp(float delay) {
    // A show during the shrink is accepted and pops the button in again from zero.
    if (flowChecker.currState == FS::ON || flowChecker.currState == FS::FLOW_TO_ON || !Activated()) return;
    flowChecker.currState = FS::FLOW_TO_ON;
    GetGameObject().SetActive(true);
    CheckCooldown();
    tween_starRotationFX.Start();
    // Zero from the start, so nothing is seen while the delay runs.
    GetTransform().localScale = {0.0f, 0.0f, 0.0f};
    toggleOffNotInTime = false;
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.SetTime(0.27f);
    tween_showHide.easing = &Easing::OutBack::inst;
    tween_showHide.Start(delay);
}

void IAP_AdClaimBtn::HideDown() {
    if (flowChecker.currState == FS::FLOW_TO_ON) {
        // A pop-in is not cut short: the request is remembered and OnPopComplete carries it out.
        toggleOffNotInTime = true;
        return;
    }
    if (flowChecker.currState != FS::ON) return;
    flowChecker.currState = FS::FLOW_TO_OFF;
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.SetTime(0.16f);
    tween_showHide.easing = &Easing::InQuad::inst;
    tween_showHide.Start();
}

void IAP_AdClaimBtn::OnPopComplete() {
    if (flowChecker.currState == FS::FLOW_TO_OFF) {
        Deact();
    } else if (flowChecker.currState == FS::FLOW_TO_ON) {
        // The state must be ON before HideDown is called; in FLOW_TO_ON it would only set the flag
        // again and the button would stay.
        flowChecker.currState = FS::ON;
        if (toggleOffNotInTime) HideDown();
    }
}

void IAP_AdClaimBtn::Deact() {
    tween_showHide.Break();
    tween_starRotationFX.Break();
    flowChecker.currState = FS::OFF;
    GetGameObject().SetActive(false);  // the faces stop their animations as they go
}

void IAP_AdClaimBtn::OnClick() {
    // Taps during the pop-in or the shrink are ignored.
    if (flowChecker.currState != FS::ON) return;
    const AdsController* ads = AdsController::inst.Get();
    if (!ads || !ads->IsRVready()) {
        if (OopsMsg* toast = OopsMsg::inst.Get()) toast->ShowUp(toast->ADS_OOPS, -1.0f, -520.0f);
        return;
    }
    // The claim runs from the shop's opening callback, after its background has faded in and a
    // short wait has passed. The shop is looked up again at that moment instead of being captured.
    // If the shop is already open or opening, ShowUp returns false and the callback is dropped.
    if (IAP_Controller* shop = IAP_Controller::inst.Get())
        shop->ShowUp(
            true,
            [] {
                if (IAP_Controller* s = IAP_Controller::inst.Get()) s->ClaimAdsCombo();
            },
            nullptr, nullptr);
}

void IAP_AdClaimBtn::CheckSkipitsIcon(bool hasSkipits) {
    if (flowChecker.currState == FS::OFF) return;
    if (IAP_ACB_ModuleActive* face = moduleActive.Get()) face->CheckSkipitsIcon(hasSkipits);
}

void IAP_AdClaimBtn::OnClaimed() {
    CheckCooldown();
}

void IAP_AdClaimBtn::CheckCooldown() {
    // The timer is reached through the cooldown face; if either is unset, nothing is checked.
    IAP_ACB_ModuleCooldown* face = moduleCooldown.Get();
    if (OfferCooldownTimer* timer = face ? face->cooldownTimer.Get() : nullptr) timer->CheckDelay(true);
}

}  // namespace game
