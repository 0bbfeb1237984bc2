/*
 * Runs the rating popup as a chain of tweens, each starting the next step from its completion
 * handler. CheckIfShowUp decides whether to ask and starts a short delay, ShowUpAfterDelay resets
 * the panel and plays the show tween, and the end of that tween sets off the star pulse and the
 * rays. HideDown plays the same tween backward, and its end stops those effects and switches the
 * panel off. Init has to come first, because it wires the tweens and registers SetUpPanel, which
 * fills the star arrays the later steps index. The button handlers all test isActive, which is set
 * on opening and cleared as soon as closing begins.
 */
#include "game/services/RateUs.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/GameManager.h"
#include "game/battle/MyButton.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PrefsProgress.h"
#include "game/core/save/PrefsShop.h"
#include "game/services/kit/QirvoSDKSettings.h"

namespace game {

namespace {
void Click() {
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
}
}  // namespace

void RateUs::Init() {
    GetGameObject().SetActive(true);
    inst = this;
    qirvoSettings = &QirvoSDKSettings::Load();
    mainCollider = GetGameObject().GetComponent<engine::Image>();

    // wrapperScale is read at each step, not captured, so the size SetUpPanel finds later is the
    // one used here.
    tween_showHide = TweenValue(timeShow, [this](float v) {
        if (!rt_wrapper) return;
        const float s = wrapperScale * v;
        rt_wrapper->GetTransform().localScale = {s, s, s};
    }, &Easing::OutBack::inst);
    // One handler serves both ends of the tween, and the direction tells which end was reached.
    // Opening starts the first star only; the others are started by their neighbours.
    tween_showHide.onComplete = [this] {
        if (tween_showHide.direction == Tween::Direction::FORWARD) {
            if (!tweens_stars.empty()) {
                tweens_stars[0].direction = Tween::Direction::FORWARD;
                tweens_stars[0].Start();
            }
            tween_rays.Start();
            return;
        }
        StopStarsAndRays();
        if (engine::GameObject* w = go_wrapper.Get()) w->SetActive(false);
    };

    // With the start at x = -320 set in SetUpPanel, a pass runs from -320 through 0 at half time
    // to 320.
    tween_rays = TweenValue(0.44f, [this](float v) {
        if (rt_rays) rt_rays->anchoredPosition = {raysStartPos.x + 640.0f * v, raysStartPos.y};
    });
    tween_rays.looping = Tween::Looping::REPEAT;
    tween_rays.SetDelay(2.1f);

    tween_showUpDelay = TweenValue(0.45f, [](float) {});
    tween_showUpDelay.onComplete = [this] { ShowUpAfterDelay(); };

    panel.WhenBuilt([this] { SetUpPanel(); });
    if (mainCollider) mainCollider->SetEnabled(false);
}

void RateUs::SetUpPanel() {
    if (engine::GameObject* w = go_wrapper.Get()) rt_wrapper = w->GetComponent<engine::RectTransform>();
    if (rt_wrapper) wrapperScale = rt_wrapper->GetTransform().localScale.x;
    if (rt_rays) raysStartPos = {-320.0f, rt_rays->anchoredPosition.y};

    starsLength = static_cast<int>(rts_stars.size());
    // These two arrays share their index with rts_stars, so a missing star keeps an empty slot.
    // tweens_stars has no slot for it: with stars 0 and 2 present and 1 missing, tween 1 drives
    // star 2. The pulse chain therefore has no gap.
    imgs_stars.assign(starsLength, nullptr);
    enabledStars.assign(starsLength, false);
    if (starsLength > 0 && rts_stars[0]) starScaleStd = rts_stars[0]->GetTransform().localScale.x;
    tweens_stars.clear();
    tweens_stars.reserve(starsLength);
    for (int i = 0; i < starsLength; ++i) {
        engine::RectTransform* star = rts_stars[i].Get();
        if (!star) continue;
        imgs_stars[i] = star->GetGameObject().GetComponent<engine::Image>();
        if (MyButton* b = star->GetGameObject().GetComponentInChildren<MyButton>())
            b->onClick = [this, i] { OnStarClicked(i); };
        // The tween of an unselected star still runs without touching its size, so the wave keeps
        // its rhythm whatever the rating is.
        tweens_stars.emplace_back(0.08f, [this, i](float v) {
            if (!enabledStars[i] || !rts_stars[i]) return;
            const float s = starScaleStd + 0.1f * v;
            rts_stars[i]->GetTransform().localScale = {s, s, s};
        }, &Easing::InOutQuad::inst);
    }
    // The selected stars pulse one after another, then the wave starts again after 1.3 s.
    for (int i = 0; i < static_cast<int>(tweens_stars.size()); ++i)
        tweens_stars[i].onComplete = [this, i] {
            // At the top of its pulse a star turns back and starts its neighbour, so one shrinks
            // while the next grows. The end of the backward run needs no action.
            TweenValue& t = tweens_stars[i];
            if (t.direction == Tween::Direction::FORWARD) {
                t.direction = Tween::Direction::BACKWARD;
                t.Start();
                const int next = i + 1;
                if (next < static_cast<int>(tweens_stars.size())) {
                    tweens_stars[next].direction = Tween::Direction::FORWARD;
                    tweens_stars[next].Start();
                } else {
                    tweens_stars[0].direction = Tween::Direction::FORWARD;
                    tweens_stars[0].Start(1.3f);
                }
            }
        };

    if (MyButton* b = btn_submit.Get()) b->onClick = [this] { OnSubmitClicked(); };
    if (MyButton* b = btn_later.Get()) {
        b->onClick = [this] { OnLaterClicked(); };
        txt_later = b->GetGameObject().GetComponentInChildren<engine::Text>();
    }
    if (engine::GameObject* w = go_wrapper.Get()) w->SetActive(false);
}

void RateUs::CheckIfShowUp() {
    if (PrefsShop::GetRateUsOk()) return;
    // True means the first request has already been shown, so this call is about the last one.
    const bool first = PrefsShop::GetRateUs_ShownFirst();
    if (first && PrefsShop::GetRateUs_ShownLast()) return;
    // One call spends at most one request. A player first checked at level 15 gets the first
    // request now and the last on a later call; at level 3 nothing is stored.
    if (!first) {
        if (PrefsProgress::level < CHECK_BEFORE_LVL_FIRST) return;
        PrefsShop::SetRateUs_ShownFirst();
    } else {
        if (PrefsProgress::level < CHECK_BEFORE_LVL_LAST) return;
        PrefsShop::SetRateUs_ShownLast();
    }
    // The label below is found by SetUpPanel, so the panel has to be built before the text is set.
    panel.Ensure();
    if (txt_later) txt_later->text = first ? "cancel" : "later";
    if (mainCollider) mainCollider->SetEnabled(true);
    tween_showUpDelay.Start();
}

void RateUs::ShowUpAfterDelay() {
    panel.Ensure();
    if (engine::GameObject* w = go_wrapper.Get()) w->SetActive(true);
    isActive = true;
    // The popup can open a second time in one session, so the previous rating, star sizes and
    // tween directions are cleared here.
    for (int i = 0; i < starsLength; ++i) {
        enabledStars[i] = false;
        if (imgs_stars[i]) imgs_stars[i]->sprite = spr_starEmpty;
        if (rts_stars[i]) rts_stars[i]->GetTransform().localScale = {starScaleStd, starScaleStd, starScaleStd};
    }
    for (TweenValue& t : tweens_stars)
        t.direction = Tween::Direction::FORWARD;
    if (rt_wrapper) rt_wrapper->GetTransform().localScale = {0.0f, 0.0f, 0.0f};
    if (rt_rays) rt_rays->anchoredPosition = raysStartPos;
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.SetTime(timeShow);
    tween_showHide.Start();
}

// k counts from zero and lights every star up to it: k = 2 selects three stars, k = 3 selects
// four, the fewest that open the store page.
void RateUs::OnStarClicked(int k) {
    if (!isActive) return;
    Click();
    for (int i = 0; i < starsLength; ++i) {
        enabledStars[i] = i <= k;
        if (imgs_stars[i]) imgs_stars[i]->sprite = i <= k ? spr_starFull : spr_starEmpty;
        // The pulse stops updating a deselected star, which would otherwise stay at whatever size
        // it had reached.
        if (i > k && rts_stars[i]) rts_stars[i]->GetTransform().localScale = {starScaleStd, starScaleStd, starScaleStd};
    }
}

void RateUs::OnSubmitClicked() {
    if (!isActive) return;
    Click();
    // Stored whatever the rating, even with no star selected, so CheckIfShowUp returns at its
    // first test from now on.
    PrefsShop::SetRateUsOk();
    HideDown();
    int selected = 0;
    for (const bool on : enabledStars)
        selected += on ? 1 : 0;
    if (selected <= 3) return;
    if (GameManager::isEditor)
        engine::Log::Info("Rate Submit Button Clicked");
    else
        engine::Services::OpenURL(qirvoSettings ? qirvoSettings->googlePlayLink : std::string());
}

void RateUs::OnLaterClicked() {
    if (!isActive) return;
    Click();
    HideDown();
}

void RateUs::HideDown() {
    if (mainCollider) mainCollider->SetEnabled(false);
    // Cleared before the closing animation, so a second tap on a button during it does nothing.
    isActive = false;
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.SetTime(timeHide);
    tween_showHide.Start();
}

// The stars restart one another when they complete, so every one is broken; a single one left
// running could carry the wave on.
void RateUs::StopStarsAndRays() {
    tween_rays.Break();
    for (TweenValue& t : tweens_stars)
        t.Break();
}

}  // namespace game
