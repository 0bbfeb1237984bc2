/*
 * Runs the shared show, pay and close sequence of the league's congratulation panels. Init builds
 * the tweens once, ShowPanel starts them with staggered delays, and the derived class supplies the
 * badge, the caption and the payment through virtual methods. flowChecker guards each step:
 * closing starts only from ON, and Deact ends in OFF. The panel closes by a tap once everything is
 * paid, or by itself when tween_waitAndClose runs out.
 */
#include "game/meta/PvpCongratsPanel.h"

#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCopy.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/ui/Income.h"
#include "game/ui/Income_receivedElement.h"

namespace game {

namespace {

using FS = FlowChecker::FlowState;

void ScaleTo(engine::RectTransform* rect, float s) {
    if (rect) rect->GetTransform().localScale = {s, s, 1.0f};
}

}  // namespace

void PvpCongratsPanel::SetAlpha(engine::Text* text, engine::Color std, float v) {
    if (text) text->color = Tween::GetColorWithAlphaMultiplied(std, v);
}

void PvpCongratsPanel::Init() {
    flowChecker.currState = FS::OFF;
    if (!img_bg) img_bg = GetGameObject().GetComponent<engine::Image>();
    // The colours are recorded before ShowPanel makes the parts transparent. Later fades multiply
    // these recorded values, so repeated shows do not wear the alpha down.
    if (img_bg) bgColorStd = img_bg->color;
    if (text_tapToClose) tapToCloseStd = text_tapToClose->color;
    if (text_youVeReached) youVeReachedStd = text_youVeReached->color;
    // The caption is asked for here as well as in the fades, so a derived class needs its
    // reference set before Init for the colour to be recorded.
    if (engine::Text* caption = RewardsCaption()) rewardsCaptionStd = caption->color;
    if (auto* tap = GetGameObject().GetComponent<engine::Button>()) tap->onClick = [this] { OnTap(); };

    tween_main = TweenValue(0.5f, 1.0f, [this](float v) {
        if (rt_bg) ScaleTo(rt_bg.Get(), curve_scale_bg.Evaluate(v));
        if (rt_header) ScaleTo(rt_header.Get(), curve_scale_header.Evaluate(v));
        if (img_bg) img_bg->color = Tween::GetColorWithAlphaMultiplied(bgColorStd, v);
    });
    tween_main.onStartDelayComplete = [this] { OnMainTweenStart(); };
    tween_main.onComplete = [this] { OnMainComplete(); };
    tween_tapToClose = TweenValue(0.2f, [this](float v) { SetAlpha(text_tapToClose.Get(), tapToCloseStd, v); });
    tween_youVeReached = TweenValue(0.22f, [this](float v) { SetAlpha(text_youVeReached.Get(), youVeReachedStd, v); });
    tween_badge = TweenValue(0.33f, [this](float v) { ScaleTo(Badge(), BadgeCurve().Evaluate(v)); });
    tween_badgeStar = TweenValue(5.0f, [this](float v) {
        if (engine::RectTransform* star = BadgeStar()) star->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 270.0f * v});
    }, &Easing::InOutQuad::inst);
    tween_badgeStar.looping = Tween::Looping::PING_PONG;
    tween_rewardsCaption = TweenValue(0.22f, [this](float v) {
        SetAlpha(RewardsCaption(), rewardsCaptionStd, v);
        OnRewardsCaptionStep(v);
    });
    // Payment hangs on the end of the caption's start delay, so the rewards appear as the caption
    // begins to fade in.
    tween_rewardsCaption.onStartDelayComplete = [this] { Pay(); };
    tweens_rays.clear();
    // One angle per ray, sized here because ShowPanel writes by the index of tweens_rays without a
    // check of its own.
    headerRays_currRotation.assign(rts_headerRays.size(), 0.0f);
    for (size_t i = 0; i < rts_headerRays.size(); ++i) {
        // Each ray pulses 0.7 seconds slower than the one before: 2.0, 2.7, 3.4 and so on, so they
        // drift out of step. The index is captured by value because the loop variable is gone when
        // the tween runs.
        TweenValue ray(2.0f + 0.7f * static_cast<float>(i), [this, i](float v) {
            engine::RectTransform* r = rts_headerRays[i].Get();
            if (!r) return;
            const float c = curve_headerRays_scaleAndAlpha.Evaluate(v);
            ScaleTo(r, c);
            if (auto* image = r->GetGameObject().GetComponent<engine::Image>()) image->color.a = c;
        });
        ray.looping = Tween::Looping::REPEAT;
        tweens_rays.push_back(ray);
    }
    tween_waitAndClose = TweenValue(3.0f, nullptr);
    tween_waitAndClose.onComplete = [this] { HideDown(); };
    InitExtras();
    // Switched off directly rather than through Deact, which returns early because the state is
    // already OFF.
    GetGameObject().SetActive(false);
}

// Expects Init to have run. All delays below are counted from the given delay, so the parts keep
// their spacing whatever it is.
void PvpCongratsPanel::ShowPanel(float delay) {
    GetGameObject().SetActive(true);
    flowChecker.currState = FS::FLOW_TO_ON;
    // Every animated part at its first frame.
    ScaleTo(rt_bg.Get(), curve_scale_bg.Evaluate(0.0f));
    ScaleTo(rt_header.Get(), curve_scale_header.Evaluate(0.0f));
    if (img_bg) img_bg->color = Tween::GetColorWithAlpha(bgColorStd, 0.0f);
    SetAlpha(text_tapToClose.Get(), tapToCloseStd, 0.0f);
    SetAlpha(text_youVeReached.Get(), youVeReachedStd, 0.0f);
    SetAlpha(RewardsCaption(), rewardsCaptionStd, 0.0f);
    OnRewardsCaptionStep(0.0f);
    ScaleTo(Badge(), BadgeCurve().Evaluate(0.0f));

    tween_main.direction = Tween::Direction::FORWARD;
    tween_main.timeMin = 0.5f;
    // Before the first close the two bounds are 0.5 and 1.0; after it both are 0.5, which fixes
    // the length. HideDown overwrites both bounds, so they are set again for every show.
    tween_main.timeMax = closedOnce ? 0.5f : 1.0f;
    tween_main.Start(delay);
    tween_tapToClose.direction = Tween::Direction::FORWARD;
    tween_tapToClose.Start(delay + 0.5f);
    tween_youVeReached.Start(delay + 0.2f);
    tween_badge.Start(delay + 0.27f);
    tween_badgeStar.Start(delay + 0.27f);
    tween_rewardsCaption.Start(delay + 0.5f);
    for (size_t i = 0; i < tweens_rays.size(); ++i) {
        headerRays_currRotation[i] = engine::Random::Range(0.0f, 360.0f);
        tweens_rays[i].Start(delay);
    }
    // Left alone, the panel starts closing 0.75 + 3.0 = 3.75 seconds after the delay. By then the
    // main tween, at most 1.0 second long, has set ON, which HideDown requires.
    tween_waitAndClose.Start(delay + 0.75f);
    StartExtras();
}

void PvpCongratsPanel::Update() {
    if (flowChecker.currState == FS::OFF) return;
    const float step = headerRays_rotSpeed * engine::Time::DeltaTime();
    // Both sizes are checked, so a ray added to the list after Init is skipped instead of reading
    // past the angles.
    for (size_t i = 0; i < rts_headerRays.size() && i < headerRays_currRotation.size(); ++i) {
        headerRays_currRotation[i] += step;
        if (engine::RectTransform* r = rts_headerRays[i].Get())
            r->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, headerRays_currRotation[i]});
    }
}

void PvpCongratsPanel::OnMainComplete() {
    if (tween_main.direction == Tween::Direction::FORWARD) {
        // The state is checked as well as the direction, so a finished opening cannot turn a state
        // other than FLOW_TO_ON into ON.
        if (flowChecker.currState == FS::FLOW_TO_ON) flowChecker.currState = FS::ON;
        return;
    }
    Deact();
}

// Tells whether this panel allows the league screen to hide. While it opens the answer is no, even
// with nothing to pay; once ON it depends on the payment, and a closing panel no longer holds the
// screen back.
bool PvpCongratsPanel::CanHideDownPVP() const {
    switch (flowChecker.currState) {
        case FS::OFF:
        case FS::FLOW_TO_OFF:
            return true;
        case FS::ON:
            return NothingLeftToPay();
        case FS::FLOW_TO_ON:
            return false;
    }
    return false;
}

void PvpCongratsPanel::HideDown() {
    if (flowChecker.currState != FS::ON) return;
    flowChecker.currState = FS::FLOW_TO_OFF;
    // Makes later openings use the short fixed time in ShowPanel.
    closedOnce = true;
    tween_waitAndClose.Break();
    tween_main.direction = Tween::Direction::BACKWARD;
    // Equal bounds give the closing a fixed 0.3 seconds. The object stays active until
    // OnMainComplete sees the backward direction and calls Deact.
    tween_main.timeMin = tween_main.timeMax = 0.3f;
    tween_main.Start();
    tween_tapToClose.direction = Tween::Direction::BACKWARD;
    tween_tapToClose.Start();
    if (Income* income = Income::inst.Get()) income->HideDown(false);
    if (PVPscreenMenu* league = PVPscreenMenu::inst.Get()) league->RestartWeeklyPrizesPE();
    OnHideDownStarted();
}

void PvpCongratsPanel::OnTap() {
    // Before the payment a tap is ignored, so the player cannot close the panel ahead of the
    // rewards.
    if (flowChecker.currState != FS::ON || !NothingLeftToPay()) return;
    tween_waitAndClose.Break();
    HideDown();
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
}

void PvpCongratsPanel::Deact() {
    // The early return means the hooks and the income row are left alone when the panel is not
    // showing.
    if (flowChecker.currState == FS::OFF) return;
    tween_main.Break();
    tween_tapToClose.Break();
    tween_youVeReached.Break();
    tween_badge.Break();
    tween_badgeStar.Break();
    tween_rewardsCaption.Break();
    // The rays loop without end, so they have to be stopped by hand.
    for (TweenValue& ray : tweens_rays) ray.Break();
    tween_waitAndClose.Break();
    StopExtras();
    if (Income* income = Income::inst.Get()) income->HideDown(false);
    flowChecker.currState = FS::OFF;
    GetGameObject().SetActive(false);
}

// Copies a template under this panel and writes the amount into the first label found. Without a
// template it returns null, which callers must check before adding the result to list_rewards.
Income_receivedElement* PvpCongratsPanel::MakeElement(const engine::Ref<engine::GameObject>& tmpl,
                                                      const std::string& amount) {
    const engine::GameObject* original = tmpl.Get();
    if (!original) return nullptr;
    engine::GameObject& copy = engine::CopyUiObject(*original, &GetTransform());
    copy.SetActive(true);
    if (auto* label = copy.GetComponentInChildren<engine::Text>(true)) label->text = amount;
    return &copy.AddComponent<Income_receivedElement>();
}

void PvpCongratsPanel::ShowRewards(float spacing) {
    Income* income = Income::inst.Get();
    // An empty list leaves the income row as it is.
    if (!income || list_rewards.Count() == 0) return;
    std::vector<Income_receivedElement*> elements;
    for (int i = 0; i < list_rewards.Count(); ++i) elements.push_back(list_rewards[i]);
    income->PrepareAndShow_var2(elements, -150.0f, spacing, 5.0f, 135.0f, 0.35f);
    // A tap anywhere must not take the row away early; HideDown and Deact hide it together with
    // the panel.
    income->hideOnMasterTap = false;
}

}  // namespace game
