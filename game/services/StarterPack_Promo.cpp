/*
 * Drives the popup through the states OFF, FLOW_TO_ON, ON and FLOW_TO_OFF, using one show and hide
 * tween whose end moves the state on. TryToShowUp takes the end of the sale from
 * Offer_StarterPack, and Update counts down to it and asks for a close when it passes. A close
 * asked for while the popup is visibly opening is remembered in hideDownAwaiting and carried out
 * once the opening ends. Init has to run before the first showing, since it wires the tweens and
 * the buttons.
 */
#include "game/services/StarterPack_Promo.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/MyButton.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PrefsShop.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/services/IAP_offerFX.h"
#include "game/services/Offer_StarterPack.h"
#include "game/services/VipPack.h"

namespace game {

using FS = FlowChecker::FlowState;

void StarterPack_Promo::OnDestroy() {
    if (inst == this) inst = nullptr;
}

// Linear between the two ratios and clamped outside them: 0.625 lies halfway, so t is 0.5 and the
// scale 1.415.
float StarterPack_Promo::ScaleForRatio(float ratio) {
    const float t = std::clamp((ratio - 0.45f) / (0.8f - 0.45f), 0.0f, 1.0f);
    return 1.02f + 0.79f * t;
}

void StarterPack_Promo::Init() {
    inst = this;
    flowChecker = FlowChecker{};
    // The resting colour is read before any animation changes it, because each later step is
    // worked out from it.
    if (engine::Image* bg = img_bg.Get()) color_bgStd = bg->color;
    if (engine::RectTransform* inner = rt_innerWrapper.Get()) scaleStd = inner->GetTransform().localScale.x;
    offerFXs.clear();
    std::vector<IAP_offerFX*> fxs;
    GetGameObject().GetComponentsInChildren<IAP_offerFX>(fxs, true);
    for (IAP_offerFX* fx : fxs) {
        fx->Init();
        offerFXs.emplace_back(fx);
    }
    // The rotation curve is borrowed from the offer itself; without the offer the glass turns
    // evenly, a quarter turn at p = 0.25.
    tween_sandWatch = TweenValue(0.65f, [this](float p) {
        const Offer_StarterPack* pack = Offer_StarterPack::inst.Get();
        const float turn = pack ? pack->curve_sandwatchRotation.Evaluate(p) : p;
        if (engine::RectTransform* glass = rt_sandWatch.Get())
            glass->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -360.0f * turn});
    });
    tween_sandWatch.looping = Tween::Looping::REPEAT;
    tween_sandWatch.SetDelay(1.2f);
    tween_sandWatch.startState = Tween::State::DELAY;
    tween_sandWatch.unscaledDeltaTime = true;
    tween_off_scale = TweenValue(1.2f, [this](float p) {
        const float s = 1.0f + 0.08f * p;
        if (engine::RectTransform* badge = rt_off.Get()) badge->GetTransform().localScale = {s, s, s};
    }, &Easing::InOutQuad::inst);
    tween_off_scale.looping = Tween::Looping::PING_PONG;
    tween_off_scale.unscaledDeltaTime = true;
    tween_showHide = TweenValue(1.0f, [this](float p) { SetShowHide(p); });
    tween_showHide.unscaledDeltaTime = true;
    tween_showHide.onStartDelayComplete = [] { PrefsShop::OnIAPstPackPromoShown(); };
    tween_showHide.onComplete = [this] { OnShowHideEnd(); };
    // A purchase may start while the popup is still opening, but not once it is closing, has a
    // close pending, or the pack is already owned.
    if (MyButton* buy = btn_buy.Get()) buy->onClick = [this] {
        const bool showing = flowChecker.currState == FS::ON || flowChecker.currState == FS::FLOW_TO_ON;
        if (!showing || hideDownAwaiting || PrefsShop::IsIAPstarterPackReceived()) return;
        if (Offer_StarterPack* pack = Offer_StarterPack::inst.Get()) pack->OnButtonClick();
    };
    // The click sounds only for an accepted close, so further taps during the closing animation
    // stay silent.
    if (MyButton* close = btn_close.Get()) close->onClick = [this] {
        if (!TryToHideDown()) return;
        if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
    };
    GetGameObject().SetActive(false);
}

// Only the height follows the curve while the width stays full, so the popup unfolds vertically:
// at scaleStd 1.2 and a curve value of 0.5 the height scale is 0.6.
void StarterPack_Promo::SetShowHide(float p) {
    if (engine::Image* bg = img_bg.Get()) bg->color = Tween::GetColorWithAlphaMultiplied(color_bgStd, p);
    const float y = curve_scale_curr ? curve_scale_curr->Evaluate(p) : p;
    if (engine::RectTransform* inner = rt_innerWrapper.Get()) inner->GetTransform().localScale = {scaleStd, scaleStd * y, scaleStd};
}

bool StarterPack_Promo::TryToShowUp() {
    // The subscription is tested before the offer because CheckStateAndTime starts the sale window
    // on its first call; refusing a subscriber here leaves the clock alone.
    VipPack* vip = VipPack::inst.Get();
    if (vip && vip->CheckSubscriptionAlive(false)) return false;
    Offer_StarterPack* pack = Offer_StarterPack::inst.Get();
    engine::DateTime end;
    if (!pack || !pack->CheckStateAndTime(end)) return false;
    time_end = end;
    flowChecker.currState = FS::FLOW_TO_ON;
    GetGameObject().SetActive(true);
    if (!scaled) {
        // Fitted to the screen when it first shows.
        scaled = true;
        // Replaces the scale read in Init. The casts matter, as integer division would give 0 on a
        // portrait screen; 1080 by 1920 gives 0.5625 and a scale of about 1.27.
        scaleStd = ScaleForRatio(static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height()));
    }
    // The tween waits 0.8 s before it moves anything, so the invisible starting look is set by
    // hand.
    if (engine::Image* bg = img_bg.Get()) bg->color = Tween::GetColorWithAlpha(color_bgStd, 0.0f);
    if (engine::RectTransform* inner = rt_innerWrapper.Get()) inner->GetTransform().localScale = {0.0f, 0.0f, 0.0f};
    hideDownAwaiting = false;
    timeCapacitor = 0.0f;
    RefreshText();
    tween_off_scale.Start();
    tween_sandWatch.delayTimer = tween_sandWatch.delay();
    tween_sandWatch.Start();
    for (const auto& fx : offerFXs)
        if (IAP_offerFX* f = fx.Get()) f->StartFX();
    curve_scale_curr = &curve_scaleIn;
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.SetTime(0.4f);
    tween_showHide.Start(0.8f);
    return true;
}

// True means the close was accepted, whether done at once, started, or queued until the opening
// ends; false means the popup is already closed or closing.
bool StarterPack_Promo::TryToHideDown() {
    switch (flowChecker.currState) {
        case FS::OFF:
        case FS::FLOW_TO_OFF:
            return false;
        case FS::FLOW_TO_ON:
            if (tween_showHide.state == Tween::State::START_DELAY) {
                // Never seen: not recorded as shown, so it may come again.
                tween_showHide.Break();
                Deact();
            } else {
                hideDownAwaiting = true;
            }
            return true;
        case FS::ON:
            hideDownAwaiting = false;
            flowChecker.currState = FS::FLOW_TO_OFF;
            curve_scale_curr = &curve_scaleOut;
            tween_showHide.direction = Tween::Direction::BACKWARD;
            tween_showHide.SetTime(0.16f);
            tween_showHide.Start();
            if (PVPscreenMenu* league = PVPscreenMenu::inst.Get()) league->RestartWeeklyPrizesPE();
            return true;
    }
    return false;
}

void StarterPack_Promo::OnShowHideEnd() {
    if (flowChecker.currState == FS::FLOW_TO_OFF) {
        Deact();
        return;
    }
    if (flowChecker.currState != FS::FLOW_TO_ON) return;
    // The state has to be ON before the queued close is tried; in FLOW_TO_ON the call would only
    // queue itself again.
    flowChecker.currState = FS::ON;
    if (hideDownAwaiting) TryToHideDown();
}

// Closes at once without animation. It serves the end of the hide tween as well as a popup
// cancelled during its start delay.
void StarterPack_Promo::Deact() {
    flowChecker.currState = FS::OFF;
    tween_showHide.Break();
    tween_off_scale.Break();
    tween_sandWatch.Break();
    for (const auto& fx : offerFXs)
        if (IAP_offerFX* f = fx.Get()) f->StopFX();
    GetGameObject().SetActive(false);
}

// Counts the start delay and the closing animation as active too.
bool StarterPack_Promo::IsMenuActive() const {
    return flowChecker.currState != FS::OFF;
}

void StarterPack_Promo::Update() {
    if (flowChecker.currState == FS::OFF) return;
    // This runs each frame after the deadline. The repeats change nothing: they either queue the
    // same close again or are refused while closing.
    if (engine::DateTime::Now() >= time_end) {
        TryToHideDown();
        return;
    }
    timeCapacitor += engine::Time::UnscaledDeltaTime();
    if (timeCapacitor < 1.0f) return;
    // The leftover fraction of a second is dropped without drift, since the text is computed from
    // the clock and not from this counter.
    timeCapacitor = 0.0f;
    RefreshText();
}

void StarterPack_Promo::RefreshText() {
    if (engine::Text* t = text_timer.Get()) t->text = Offer_StarterPack::TimerText(time_end - engine::DateTime::Now());
}

}  // namespace game
