/*
 * Runs three tweens as a ring in which each one's completion starts the next: coins, cores, advert
 * holder, then coins again after a pause. Init builds the ring and hides the object; from then on
 * enabling restarts it from a clean pose and disabling breaks it. The inited flag keeps the enable
 * and disable hooks away from tweens that are not built yet.
 */
#include "game/services/IAP_ACB_ModuleActive.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/save/PrefsCurrencies.h"

namespace game {

namespace {

void SetScale(const engine::Ref<engine::RectTransform>& rt, float s) {
    if (engine::RectTransform* r = rt.Get()) r->GetTransform().localScale = {s, s, s};
}

}  // namespace

void IAP_ACB_ModuleActive::Init() {
    inited = true;
    // The resting position must be read before any tween moves the holder, since each bounce is
    // computed from it.
    if (engine::RectTransform* holder = rt_adsWrapper.Get()) stdPos_ads = holder->anchoredPosition;
    // A curve value of 1 gives a scale of 1.15. One full round lasts 0.7 + 0.4 + 0.4 + 0.6 = 2.1
    // seconds.
    tween_coinsFX = TweenValue(0.4f, [this](float p) { SetScale(rt_coins, 1.0f + 0.15f * curve_scale.Evaluate(p)); });
    tween_coinsFX.startState = Tween::State::DELAY;
    tween_coinsFX.SetDelay(0.7f);
    tween_coinsFX.onComplete = [this] { tween_coresFX.Start(); };
    tween_coresFX = TweenValue(0.4f, [this](float p) { SetScale(rt_cores, 1.0f + 0.15f * curve_scale.Evaluate(p)); });
    tween_coresFX.onComplete = [this] { tween_adsFX.Start(); };
    tween_adsFX = TweenValue(0.6f, [this](float p) {
        // The bounce borrows its curve from the equipment slots; without that controller the
        // holder rests while the tween still runs and passes the turn on.
        const EquipSlotsController* slots = EquipSlotsController::inst.Get();
        const float bump = slots ? slots->curve_slotApplyItem.Evaluate(p) : 0.0f;
        if (engine::RectTransform* holder = rt_adsWrapper.Get())
            holder->anchoredPosition = {stdPos_ads.x, stdPos_ads.y + 5.0f * bump};
    });
    tween_adsFX.onComplete = [this] {
        // The pause is refilled by hand before each restart of the ring.
        tween_coinsFX.delayTimer = 0.7f;
        tween_coinsFX.Start();
    };
    for (TweenValue* t : {&tween_coinsFX, &tween_coresFX, &tween_adsFX})
        t->unscaledDeltaTime = true;
    GetGameObject().SetActive(false);
}

void IAP_ACB_ModuleActive::OnEnable() {
    if (!inited) return;
    const bool tickets = PrefsCurrencies::skipits > 0;
    if (go_adsIcon) go_adsIcon->SetActive(!tickets);
    if (go_skipitsIcon) go_skipitsIcon->SetActive(tickets);
    StopAll();
    // A break can leave an icon in mid-pulse, so the pose is reset before the ring starts.
    SetScale(rt_coins, 1.0f);
    SetScale(rt_cores, 1.0f);
    if (engine::RectTransform* holder = rt_adsWrapper.Get()) holder->anchoredPosition = stdPos_ads;
    tween_coinsFX.delayTimer = 0.7f;
    tween_coinsFX.Start();
}

void IAP_ACB_ModuleActive::OnDisable() {
    if (inited) StopAll();
}

void IAP_ACB_ModuleActive::StopAll() {
    tween_coinsFX.Break();
    tween_coresFX.Break();
    tween_adsFX.Break();
}

void IAP_ACB_ModuleActive::CheckSkipitsIcon(bool hasSkipits) {
    // A change while the face is hidden is skipped, because OnEnable reads the ticket count
    // itself.
    if (!inited || !GetGameObject().ActiveInHierarchy()) return;
    if (go_adsIcon) go_adsIcon->SetActive(!hasSkipits);
    if (go_skipitsIcon) go_skipitsIcon->SetActive(hasSkipits);
}

}  // namespace game
