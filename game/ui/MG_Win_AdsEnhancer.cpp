/*
 * One tween moves and scales the button both ways, and its direction decides what its completion
 * does: start the two looping effects or deactivate the object. Init has to run first, since it
 * measures the positions and builds the tweens that ShowUp, HideDown and Deact use. A tap leads
 * through the ads controller to the reward callback, which pays the earning given to ShowUp and
 * then hides the button.
 */
#include "game/ui/MG_Win_AdsEnhancer.h"

#include <string>

#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/services/AdsController.h"
#include "game/ui/MG_Win_EnhancedEarning.h"
#include "game/ui/MG_Win_RV_Earning.h"
#include "game/ui/MenuGamover_Win_New.h"
#include "game/ui/OopsMsg.h"

namespace game {

void MG_Win_AdsEnhancer::Init() {
    if (!rt) rt = GetComponent<engine::RectTransform>();
    // Measured from the current position, so the rect must be at its resting place here. A rest y
    // of -130 gives deltaY 300, and p 0.5 then puts it at -280.
    if (rt) deltaY = rt->anchoredPosition.y - hiddenY;
    if (rt_ray) {
        rayStartX = rt_ray->anchoredPosition.x;
        // The sweep ends at the mirrored x: a start of -200 gives a delta of 400 and an end at
        // 200.
        rayDeltaX = -2.0f * rayStartX;
    }
    tween_showHide = TweenValue(
        0.3f,
        [this](float p) {
            if (!rt) return;
            rt->GetTransform().localScale = {p, p, p};
            rt->anchoredPosition = {rt->anchoredPosition.x, hiddenY + deltaY * p};
        },
        &Easing::InOutQuad::inst);
    tween_showHide.onComplete = [this] {
        if (tween_showHide.direction == Tween::Direction::BACKWARD) {
            Deact(false);
        } else {
            tween_rayFX.Start();
            tween_adsScaleFX.Start();
        }
    };
    tween_rayFX = TweenValue(0.5f, [this](float p) {
        const MenuGamover_Win_New* screen = MenuGamover_Win_New::inst.Get();
        if (rt_ray) rt_ray->anchoredPosition = {rayStartX + rayDeltaX * p, 0.0f};
        if (img_ray && screen)
            img_ray->color =
                Tween::GetColorWithAlpha(engine::Color::White(), 0.5f * screen->curve_rayAlpha.Evaluate(p));
    });
    tween_rayFX.looping = Tween::Looping::REPEAT;
    tween_rayFX.SetDelay(1.7f);
    tween_adsScaleFX = TweenValue(1.5f, [this](float p) {
        const float s = 1.0f + 0.2f * curve_adsImgScale.Evaluate(p);
        // The icon is looked up on every step, so the pulse follows a change made by
        // CheckSkipitsIcon.
        if (rt_adsImgCurr) rt_adsImgCurr->GetTransform().localScale = {s, s, s};
    });
    tween_adsScaleFX.looping = Tween::Looping::REPEAT;
    tween_adsScaleFX.SetDelay(0.7f);
    if (enhancedEarningFX) enhancedEarningFX->Init();
    if (button) button->onPointerDown = [this](const engine::PointerEventData&) { OnButtonDown(); };
}

void MG_Win_AdsEnhancer::ShowUp(MG_Win_RV_Earning* earning, float delay) {
    if (button) button->interactable = true;
    GetGameObject().SetActive(true);
    CheckSkipitsIcon(PrefsCurrencies::skipits > 0);
    earningToEnhance = earning;
    // Without an earning the id is -1, which matches no icon and turns them all off.
    const int id = earning ? earning->earningLocalID : -1;
    for (size_t i = 0; i < go_images.size(); ++i)
        if (go_images[i]) go_images[i]->SetActive(static_cast<int>(i) == id);
    if (go_upCardsParent) go_upCardsParent->SetActive(id > 2);
    if (text_plusQuantity)
        text_plusQuantity->text = "+" + std::to_string(earning ? earning->quantityToAddForRV : 0);
    // HideDown leaves the tween backward and at 0.18 s, so both are set again for each show.
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.SetTime(0.3f);
    // Puts the button in its hidden pose at once instead of waiting for the delayed start.
    if (tween_showHide.onUpdate) tween_showHide.onUpdate(0.0f);
    tween_showHide.Start(delay);
}

void MG_Win_AdsEnhancer::CheckSkipitsIcon(bool hasSkipits) {
    if (rt_skipitsImg) rt_skipitsImg->GetGameObject().SetActive(hasSkipits);
    if (rt_adsImg) rt_adsImg->GetGameObject().SetActive(!hasSkipits);
    rt_adsImgCurr = hasSkipits ? rt_skipitsImg : rt_adsImg;
}

void MG_Win_AdsEnhancer::OnButtonDown() {
    // The handler hangs on finger-down and checks interactable itself; this also stops a second
    // tap while the button is hiding.
    if (button && !button->interactable) return;
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
    AdsController* ads = AdsController::inst.Get();
    if (ads && ads->IsRVready()) {
        ads->ShowRewardedAd([this] { OnRvSuccess(); });
    } else if (OopsMsg::inst) {
        OopsMsg::inst->ShowUp(OopsMsg::inst->ADS_OOPS, -1.0f, -420.0f);
    }
}

void MG_Win_AdsEnhancer::OnRvSuccess() {
    AdsController* ads = AdsController::inst.Get();
    if (!ads || !ads->CheckRvReallyWatched(RV_PLACEMENT)) return;
    // The screen may have been closed while the video ran.
    MenuGamover_Win_New* screen = MenuGamover_Win_New::inst.Get();
    if (!screen || !screen->GetGameObject().ActiveSelf()) return;
    screen->OnRvWatched();
    // The earning takes its bonus before the label is started for it. With no earning nothing is
    // paid, but the button still hides.
    if (MG_Win_RV_Earning* e = earningToEnhance.Get()) {
        e->OnRvSuccess();
        if (enhancedEarningFX) enhancedEarningFX->ShowUp(e);
    }
    HideDown();
}

void MG_Win_AdsEnhancer::HideDown() {
    if (!GetGameObject().ActiveSelf()) return;
    if (button) button->interactable = false;
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.SetTime(0.18f);
    tween_showHide.Start();
}

// The tween's own completion passes false, so a label already flying goes on after the button has
// gone; true stops the label as well.
void MG_Win_AdsEnhancer::Deact(bool full) {
    if (button) button->interactable = false;
    tween_showHide.Break();
    tween_rayFX.Break();
    tween_adsScaleFX.Break();
    GetGameObject().SetActive(false);
    if (full && enhancedEarningFX) enhancedEarningFX->Deact();
}

}  // namespace game
