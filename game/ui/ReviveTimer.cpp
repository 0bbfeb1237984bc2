/*
 * Runs the revive countdown as a chain of tweens. The timer slides in and releases the two buttons
 * on its way, its end starts the countdown, the countdown's end starts a short gap, and the gap's
 * end accepts the defeat through Menu_Gamover_Fail. A watched video or a payment in cores leaves
 * the chain through Revive, which closes the offer and calls HideDown here. Video and shop pause
 * the countdown and the gap together, and their callbacks resume both.
 */
#include "game/ui/ReviveTimer.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/services/AdsController.h"
#include "game/services/IAP_Controller.h"
#include "game/ui/Menu_Gamover_Fail.h"
#include "game/ui/OopsMsg.h"

namespace game {

namespace {
// The gate for taps, ad callbacks and the end of the gap, all of which can arrive after the offer
// has closed. The menu clears menuActive before it calls HideDown here, so they already find it
// closed during the slide-out.
bool OfferOpen() {
    return Menu_Gamover_Fail::inst && Menu_Gamover_Fail::inst->menuActive;
}
}  // namespace

void ReviveTimer::Start() {
    // ShowUp calls this too and may come before the engine does. A second pass would measure parts
    // that have already moved, scale the paused sizes twice and switch an open timer off.
    if (created) return;
    created = true;
    // Held as a member because the button tweens keep a plain pointer to it.
    easing_btnsShowUp = std::make_unique<Easing::Curve>(curve_btnsShowUp);
    reviveTime_f = static_cast<float>(reviveTime_i);
    // Measured while the parts still stand where they were authored, so p = 1 lands exactly there:
    // authored 200 and hidden 900 give -700, and 900 - 700 = 200.
    timerDeltaY = LocalY(timerTrans.Get()) - hiddenY;
    btnAdDeltaY = LocalY(btnAd.Get()) - hiddenY_Btn;
    btnCoresDeltaY = LocalY(btnCores.Get()) - hiddenY_Btn;

    tween_timerShowUp = TweenValue(
        showUpTime,
        [this](float p) {
            SetLocalY(timerTrans.Get(), hiddenY + timerDeltaY * p);
            if (star_sr) star_sr->color = {1.0f, 1.0f, 1.0f, star_stdAlpha * p};
        },
        &Easing::OutQuad::inst);
    // The video button comes in first, then the cores button. HideDown plays the same tween
    // backward, so the direction check keeps the buttons from being sent in again.
    tween_timerShowUp.tweenEvents = {
        Tween::Event(
            [this] {
                if (tween_timerShowUp.direction == Tween::Direction::FORWARD) _tween_btnAdShowUp.Start();
            },
            0.4f),
        Tween::Event(
            [this] {
                if (tween_timerShowUp.direction == Tween::Direction::FORWARD) _tween_btnCoresShowUp.Start();
            },
            0.75f),
    };
    tween_timerShowUp.onComplete = [this] {
        // When the offer closes during the slide-in, the tween ends backward and no countdown
        // begins.
        if (tween_timerShowUp.direction != Tween::Direction::FORWARD) return;
        if (SoundPlayer::inst) SoundPlayer::inst->TickTackPlay();
        tween_countdown.Start();
    };

    _tween_btnAdShowUp =
        TweenValue(showUpTime, [this](float p) { SetLocalY(btnAd.Get(), hiddenY_Btn + btnAdDeltaY * p); });
    // The end of this button's way out clears up for the whole view. The star, scaling and
    // light-ray tweens loop and would not end by themselves.
    _tween_btnAdShowUp.onComplete = [this] {
        if (_tween_btnAdShowUp.direction != Tween::Direction::BACKWARD) return;
        tween_btnAdScaling.Break();
        tween_lightRay.Break();
        tween_starRotating.Break();
        SetEnabled(false);
    };
    _tween_btnCoresShowUp = TweenValue(
        showUpTime, [this](float p) { SetLocalY(btnCores.Get(), hiddenY_Btn + btnCoresDeltaY * p); });

    tween_countdown = TweenValue(reviveTime_f, [this](float p) { CountdownStep(p); });
    tween_countdown.onComplete = [this] { OnCountdownComplete(); };

    tween_secondChanged = TweenValue(secondChangedEfffectTime, [this](float p) {
        if (timerTXT_trans)
            timerTXT_trans->localScale = {
                timerTXT_stdScale, timerTXT_stdScale + timerTXT_deltaScaleY * timerEffectCurve.Evaluate(p),
                timerTXT_stdScale};
    });

    tween_starRotating = TweenValue(
        starRotTime,
        [this](float p) {
            if (star_trans) star_trans->SetLocalEulerAngles({0.0f, 0.0f, star_deltaRot * p});
        },
        &Easing::InOutQuad::inst);
    tween_starRotating.looping = Tween::Looping::PING_PONG;

    tween_btnAdScaling = TweenValue(
        btnAdScalingTime,
        [this](float p) {
            const float s = btnAdStdScale + btnAdDeltaScale * p;
            if (btnAd) btnAd->localScale = {s, s, s};
        },
        &Easing::InOutQuad::inst);
    tween_btnAdScaling.looping = Tween::Looping::PING_PONG;

    tween_lightRay = TweenValue(lightRayTime, [this](float p) {
        if (!lightRay) return;
        const float x = startX_LightRay + deltaX_LightRay * p;
        if (auto* rect = lightRay->GetGameObject().GetComponent<engine::RectTransform>()) {
            rect->anchoredPosition.x = x;
            return;
        }
        engine::Vector3 pos = lightRay->localPosition;
        pos.x = x;
        lightRay->localPosition = pos;
    });
    tween_lightRay.looping = Tween::Looping::REPEAT;
    tween_lightRay.SetDelay(lightRayDelay);

    // It has no step function: it is a plain wait that leaves the 0 on screen before the defeat is
    // accepted.
    tween_failTimeGap = TweenValue(failTimeGap, nullptr);
    tween_failTimeGap.onComplete = [] {
        // AgreeWithFail does not test menuActive itself, so without this check a revive during the
        // gap would still be followed by the retry path.
        if (!OfferOpen()) return;
        if (SoundPlayer::inst) SoundPlayer::inst->TickTackStop();
        Menu_Gamover_Fail::inst->AgreeWithFail();
    };

    if (btnAd_button)
        btnAd_button->onPointerDown = [this](const engine::PointerEventData&) { OnBtnAdDown(); };
    if (!btnCores_btn && btnCores)
        btnCores_btn = btnCores->GetGameObject().GetComponentInChildren<engine::Button>(true);
    if (btnCores_btn) btnCores_btn->onClick = [this] { OnBtnCoresClick(); };
    if (timerTXT) {
        timerFontSize_std = timerTXT->fontSize;
        // The field holds a factor until here and a font size afterwards: a factor of 0.5 at size
        // 80 becomes 40. timerScaleY_paused is turned into a scale the same way below.
        timerFontSize_paused = timerFontSize_std * timerFontSize_paused;
    }
    if (timerTXT_trans) {
        timerTXT_authoredScale = timerTXT_trans->localScale;
        timerScaleY_paused = timerTXT_authoredScale.y * timerScaleY_paused;
    }
    SetEnabled(false);
}

void ReviveTimer::ShowUp() {
    Start();
    SetEnabled(true);
    CheckSkipitsIcon(PrefsCurrencies::skipits > 0);
    SetLocalY(maskFill.Get(), maskFill_topY);
    // CountdownStep writes a digit only when it falls below this value, so it has to be reset
    // together with the text.
    secondsBefore = reviveTime_i;
    if (timerTXT) {
        timerTXT->text = std::to_string(secondsBefore);
        timerTXT->color = timerTXT_color;
        timerTXT->fontStyle = engine::FontStyle::Normal;
        timerTXT->outlineWidth = 0.261f;
        timerTXT->outlineColor = {0.0f, 0.0f, 0.0f, 1.0f};
        timerTXT->underlay = true;
        timerTXT->underlayColor = timerTXT_underlayColor;
    }
    // The buttons start later than the timer and would otherwise stand in view until their own
    // tweens begin.
    SetLocalY(btnAd.Get(), hiddenY_Btn);
    SetLocalY(btnCores.Get(), hiddenY_Btn);
    // HideDown leaves these tweens backward, with another easing and time, so all three are set
    // again for the way in.
    for (TweenValue* t : {&_tween_btnAdShowUp, &_tween_btnCoresShowUp}) {
        t->direction = Tween::Direction::FORWARD;
        t->easing = easing_btnsShowUp.get();
        t->SetTime(showUpTime);
    }
    tween_timerShowUp.direction = Tween::Direction::FORWARD;
    tween_timerShowUp.SetTime(showUpTime);
    if (txt_reviveCostCores)
        txt_reviveCostCores->text = std::to_string(MyFirebaseRemoteConfig::revive_price_cores);

    tween_timerShowUp.Start();
    tween_starRotating.Start();
    tween_btnAdScaling.Start();
    tween_lightRay.Start();
    // HideDown does not stop the gap. One left over from an earlier offer would find the new offer
    // open and accept its defeat.
    tween_failTimeGap.Break();
}

void ReviveTimer::HideDown() {
    tween_timerShowUp.direction = Tween::Direction::BACKWARD;
    tween_timerShowUp.SetTime(hideDownTime);
    tween_timerShowUp.Start();
    // On the way out both buttons leave together with the timer, without the stagger of the way
    // in.
    for (TweenValue* t : {&_tween_btnAdShowUp, &_tween_btnCoresShowUp}) {
        t->direction = Tween::Direction::BACKWARD;
        t->easing = &Easing::InOutQuad::inst;
        t->SetTime(hideDownTime);
        t->Start();
    }
    tween_countdown.Break();
    if (SoundPlayer::inst) SoundPlayer::inst->TickTackStop();
}

void ReviveTimer::SetEnabled(bool enabled) {
    if (timerTrans) timerTrans->GetGameObject().SetActive(enabled);
    if (btnAd) btnAd->GetGameObject().SetActive(enabled);
    if (btnCores) btnCores->GetGameObject().SetActive(enabled);
    // Also gives the cores button back after OnVideoWatched has turned it off.
    if (btnCores_btn) btnCores_btn->interactable = enabled;
}

void ReviveTimer::CheckSkipitsIcon(bool hasSkipits) {
    if (go_skipitsIcon) go_skipitsIcon->SetActive(hasSkipits);
    if (go_adsIcon) go_adsIcon->SetActive(!hasSkipits);
}

// A part on the canvas moves by its rectangle, so that its touch area follows it.
void ReviveTimer::SetLocalY(engine::Transform* t, float y) {
    if (!t) return;
    if (auto* rect = t->GetGameObject().GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition.y = y;
        return;
    }
    engine::Vector3 pos = t->localPosition;
    pos.y = y;
    t->localPosition = pos;
}

// Has to read the same coordinate that SetLocalY writes, or the distances measured in Start would
// mix two coordinate systems.
float ReviveTimer::LocalY(const engine::Transform* t) {
    if (!t) return 0.0f;
    if (auto* rect = t->GetGameObject().GetComponent<engine::RectTransform>())
        return rect->anchoredPosition.y;
    return t->localPosition.y;
}

void ReviveTimer::CountdownStep(float p) {
    SetLocalY(maskFill.Get(), maskFill_topY + maskFill_deltaY * p);
    // The + 1 makes a digit stand for the second that is running. With 5 seconds, p = 0 gives 6,
    // clamped to 5; p = 0.5 gives 3.5, shown as 3; p = 1 gives 1. The 0 is left to
    // OnCountdownComplete.
    const int s = std::clamp(static_cast<int>((1.0f - p) * reviveTime_f + 1.0f), 0, reviveTime_i);
    if (s < secondsBefore) {
        secondsBefore = s;
        ShowDigit(s);
    }
}

void ReviveTimer::OnCountdownComplete() {
    ShowDigit(0);
    if (OfferOpen()) tween_failTimeGap.Start();
}

void ReviveTimer::ShowDigit(int s) {
    if (timerTXT) timerTXT->text = std::to_string(s);
    tween_secondChanged.Start();
}

void ReviveTimer::OnBtnAdDown() {
    if (!OfferOpen()) return;
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
    AdsController* ads = AdsController::inst.Get();
    if (ads && ads->IsRVready()) {
        // The ad may return after this object is gone, so the callbacks hold a Ref and look it up
        // again instead of capturing this.
        const engine::Ref<ReviveTimer> self = this;
        const auto resume = [self] {
            if (ReviveTimer* t = self.Get()) t->ResumeAfterVideo();
        };
        ads->ShowRewardedAd(
            [self] {
                if (ReviveTimer* t = self.Get()) t->OnVideoWatched();
            },
            resume, resume,
            [self] {
                if (ReviveTimer* t = self.Get()) t->PauseForVideo();
            });
    } else if (OopsMsg::inst) {
        // The countdown is not paused in this case. The negative time selects the strip's default
        // duration.
        OopsMsg::inst->ShowUp(OopsMsg::inst->ADS_OOPS, -1.0f, -340.0f);
    }
}

void ReviveTimer::OnVideoWatched() {
    // The countdown runs on during the video: it may have accepted the defeat meanwhile.
    if (!OfferOpen()) {
        engine::Log::Info("Revive video finished after the defeat was accepted; no revive");
        return;
    }
    if (!AdsController::inst || !AdsController::inst->CheckRvReallyWatched("RV_revive")) return;
    // This also closes the offer, so a resume callback that comes afterwards does nothing.
    Menu_Gamover_Fail::inst->Revive();
    if (btnCores_btn) btnCores_btn->interactable = false;
    tween_countdown.Break();
    if (SoundPlayer::inst) SoundPlayer::inst->TickTackStop();
}

void ReviveTimer::PauseForVideo() {
    if (!OfferOpen()) return;
    // The tap can fall into the countdown or into the gap after it, so both are paused.
    tween_countdown.Pause(Tween::State::OFF);
    tween_failTimeGap.Pause(Tween::State::OFF);
    if (SoundPlayer::inst) SoundPlayer::inst->TickTackPause();
}

void ReviveTimer::ResumeAfterVideo() {
    // After a revive the countdown is over; after a closed or failed video it goes on.
    const bool paused =
        tween_countdown.state == Tween::State::PAUSE || tween_failTimeGap.state == Tween::State::PAUSE;
    // Once one callback has resumed the tweens nothing is paused any more, so a second one ends
    // here and does not start the ticking again.
    if (!OfferOpen() || !paused) return;
    tween_countdown.Resume();
    tween_failTimeGap.Resume();
    if (SoundPlayer::inst) SoundPlayer::inst->TickTackPlay();
}

void ReviveTimer::OnBtnCoresClick() {
    if (!OfferOpen()) return;
    const int price = MyFirebaseRemoteConfig::revive_price_cores;
    // A balance equal to the price is enough: at a price of 50, 50 cores pay and 49 open the shop.
    if (PrefsCurrencies::cores < price) {
        if (timerTXT) {
            // The digit is kept because CountdownStep writes the text only when the second
            // changes; without it the pause sign would stay until then.
            digitBeforePause = timerTXT->text;
            timerTXT->text = "II";
            timerTXT->fontSize = timerFontSize_paused;
        }
        if (timerTXT_trans) {
            engine::Vector3 scale = timerTXT_trans->localScale;
            scale.y = timerScaleY_paused;
            timerTXT_trans->localScale = scale;
        }
        tween_countdown.Pause(Tween::State::OFF);
        tween_failTimeGap.Pause(Tween::State::OFF);
        if (SoundPlayer::inst) SoundPlayer::inst->TickTackPause();
        if (IAP_Controller::inst)
            IAP_Controller::inst->ShowUp(true, nullptr, nullptr, [this] { ResumeAfterShop(); });
        return;
    }
    if (SoundPlayer::inst) {
        SoundPlayer::inst->PlayButtonClick();
        SoundPlayer::inst->PlayRegisterCashSound();
    }
    // Paid before the revive. Revive then clears menuActive, so a second click stops at the first
    // check and is not charged.
    PrefsCurrencies::AddCores(-price, true, true);
    Menu_Gamover_Fail::inst->Revive();
    MyFirebaseRemoteConfig::LogEvent("used_premium_currency_for_revive");
}

// Closing the shop does not revive by itself: the timer looks as before and runs on, and the
// player has to tap the cores button again.
void ReviveTimer::ResumeAfterShop() {
    if (timerTXT) {
        timerTXT->text = digitBeforePause;
        timerTXT->fontSize = timerFontSize_std;
    }
    if (timerTXT_trans) timerTXT_trans->localScale = timerTXT_authoredScale;
    tween_countdown.Resume();
    tween_failTimeGap.Resume();
    if (SoundPlayer::inst) SoundPlayer::inst->TickTackPlay();
}

}  // namespace game
