/*
 * Runs the shop's VIP tile from its entrance to its exit. ShowUp switches the object on, asks
 * VipPack which of the two faces applies and starts the animations; HideDown plays the same scale
 * tween backwards, and the end of that tween calls Deact. While subscribed, Update works once a
 * second: it takes a fresh clock reading, redraws the countdown and, once the daily time has come,
 * asks VipPack to pay. Init builds the tweens and their callbacks, so it has to run before ShowUp.
 */
#include "game/services/VipPackIapShopOffer.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/MyButton.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/services/IAP_offerFX.h"
#include "game/services/VipPack.h"

namespace game {

void VipPackIapShopOffer::Init() {
    if (!rt) rt = GetComponent<engine::RectTransform>();
    if (MyButton* b = button.Get()) b->onClick = [] {
        VipPack* pack = VipPack::inst.Get();
        if (!pack || pack->CheckSubscriptionAlive(false)) return;
        if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
        pack->TryToShowUp(false, false, true);
    };
    if (IAP_offerFX* fx = crownFX.Get()) fx->Init();
    tween_robotFX = TweenValue(1.3f, [this](float p) {
        const float s = 1.0f + 0.05f * p;
        if (engine::RectTransform* robot = rt_robot.Get()) robot->GetTransform().localScale = {s, s, 1.0f};
    }, &Easing::InOutQuad::inst);
    tween_robotFX.looping = Tween::Looping::PING_PONG;
    tween_robotFX.unscaledDeltaTime = true;
    tween_crownRay = TweenValue(0.5f, [this](float p) {
        // Sweeps 160 units across: p = 0 gives -80, p = 0.5 gives 0 and p = 1 gives 80.
        if (engine::RectTransform* ray = rt_crownRay.Get()) ray->anchoredPosition = {160.0f * p - 80.0f, 0.0f};
    });
    tween_crownRay.looping = Tween::Looping::REPEAT;
    tween_crownRay.SetDelay(1.5f);
    tween_crownRay.unscaledDeltaTime = true;
    tween_showHide = TweenValue(0.25f, [this](float p) {
        if (engine::RectTransform* r = rt.Get()) r->GetTransform().localScale = {p, p, 1.0f};
    }, &Easing::InOutQuad::inst);
    tween_showHide.unscaledDeltaTime = true;
    // Both directions end here; without the check the tile would switch itself off right after
    // opening.
    tween_showHide.onComplete = [this] {
        if (tween_showHide.direction == Tween::Direction::BACKWARD) Deact();
    };
    GetGameObject().SetActive(false);
}

void VipPackIapShopOffer::ShowUp() {
    // Has to come first: OnSubscriptionToggled returns at once on an inactive object and would
    // leave the old face up.
    GetGameObject().SetActive(true);
    VipPack* pack = VipPack::inst.Get();
    OnSubscriptionToggled(pack && pack->CheckSubscriptionAlive(true));
    if (IAP_offerFX* fx = crownFX.Get()) fx->StartFX();
    tween_robotFX.Start();
    if (engine::RectTransform* ray = rt_crownRay.Get()) ray->anchoredPosition = {-80.0f, 0.0f};
    tween_crownRay.Start(0.5f);
    if (engine::RectTransform* r = rt.Get()) r->GetTransform().localScale = {0.0f, 0.0f, 1.0f};
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.Start();
}

void VipPackIapShopOffer::HideDown() {
    if (!GetGameObject().ActiveSelf()) return;
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.Start();
}

void VipPackIapShopOffer::Deact() {
    if (IAP_offerFX* fx = crownFX.Get()) fx->StopFX();
    tween_robotFX.Break();
    tween_crownRay.Break();
    tween_showHide.Break();
    GetGameObject().SetActive(false);
}

void VipPackIapShopOffer::OnSubscriptionToggled(bool isSubscribed) {
    if (!GetGameObject().ActiveSelf()) return;
    if (engine::GameObject* face = go_nextReward.Get()) face->SetActive(isSubscribed);
    if (engine::GameObject* face = go_btn.Get()) face->SetActive(!isSubscribed);
    if (isSubscribed) {
        UpdateTimerText();
        timeCapacitor = 0.0f;
    }
    subscribed = isSubscribed;
}

void VipPackIapShopOffer::Update() {
    if (!subscribed) return;
    timeCapacitor += engine::Time::UnscaledDeltaTime();
    if (timeCapacitor < 1.0f) return;
    // The surplus is dropped, so a 3-second frame causes one redraw; the countdown loses nothing,
    // being worked out from the clock.
    timeCapacitor = 0.0f;
    UpdateTimerText();
    VipPack* pack = VipPack::inst.Get();
    // dt_now was refreshed by UpdateTimerText just above. The OFF test holds the request back
    // while a VIP popup is opening, open or closing.
    if (pack && dt_now >= pack->dt_nextReward_daily && pack->flowChecker.currState == FlowChecker::FlowState::OFF)
        pack->TryToShowUp(true, false, false);
}

void VipPackIapShopOffer::UpdateTimerText() {
    dt_now = engine::DateTime::Now();
    engine::Text* text = text_nextRewardTimer.Get();
    const VipPack* pack = VipPack::inst.Get();
    if (!text || !pack) return;
    // No daily step is paid at or after the end, so with both at 10:00 there is nothing to count
    // down to.
    if (pack->dt_nextReward_daily >= pack->dt_end) {
        text->text = "--:--:--";
        return;
    }
    text->text = VipPack::TimeSpanText(pack->dt_nextReward_daily - dt_now);
}

}  // namespace game
