/*
 * Plays the banner as a small state machine over one shared tween, tween_showHide, whose update
 * function is swapped for each stage: slide in, squash, slide out. ShowUp starts the slide,
 * OnShowHideComplete chains the squash and halo after it, and the state becomes ON when the squash
 * ends. HideDown runs the slide backwards and Deact then switches the object off. Init has to run
 * before the rest, since it creates the tweens and keeps the halo's own colour.
 */
#include "game/planets/PlanetComplete.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasPoint.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/Easing.h"
#include "game/core/Tween.h"
#include "game/planets/NextWorldHintPP.h"

namespace game {

namespace {

using FS = FlowChecker::FlowState;

// The half's anchored x where it rests under its hidden anchor, in the banner's own frame.
float HiddenX(engine::RectTransform& half, const engine::RectTransform& hidden) {
    // The half is moved to the hidden anchor just long enough to read its x, then put back, so the
    // caller's layout is left as it was.
    const engine::Vector2 shown = half.anchoredPosition;
    engine::SetCanvasPoint(half, engine::GetCanvasPoint(hidden));
    const float x = half.anchoredPosition.x;
    half.anchoredPosition = shown;
    return x;
}

}  // namespace

void PlanetComplete::Init() {
    // No update function yet: ShowUp, HideDown and the squash stage each set their own before
    // starting the tween.
    tween_showHide = TweenValue(time_moveIn, nullptr);
    tween_showHide.onComplete = [this] { OnShowHideComplete(); };
    if (img_halo) color_haloStd = img_halo->color;
    tween_halo = TweenValue(time_halo, [this](float v) { OnHalo(v); }, &Easing::InOutQuad::inst);
    tween_medalFX = TweenValue(0.35f, [this](float v) {
        const EquipSlotsController* slots = EquipSlotsController::inst.Get();
        const float c = slots ? slots->curve_slotApplyItem.Evaluate(v) : v;
        if (rt_medal) rt_medal->GetTransform().localScale = {1.0f, 1.0f + 0.35f * c, 1.0f};
    });
    if (auto* button = GetComponent<engine::Button>())
        button->onClick = [this] {
            if (flowChecker.currState != FS::ON) return;
            if (NextWorldHintPP* hint = NextWorldHintPP::inst.Get()) hint->OnClick();
        };
    flowChecker.currState = FS::OFF;
    GetGameObject().SetActive(false);
}

void PlanetComplete::LateInit() {
    // Measured once, while the halves still stand at their laid-out places. After a slide out they
    // rest at the hidden x, and measuring again would give a delta of 0.
    if (lateInitOk) return;
    lateInitOk = true;
    if (rt_top && rt_hiddenLeft) {
        const float shown = rt_top->anchoredPosition.x;
        startX_top = HiddenX(*rt_top, *rt_hiddenLeft);
        // With a shown x of 0 and a hidden x of -500, the start is -500 and the delta 500, so v =
        // 0.5 puts the half at -250.
        deltaX_top = shown - startX_top;
    }
    if (rt_bottom && rt_hiddenRight) {
        const float shown = rt_bottom->anchoredPosition.x;
        startX_bottom = HiddenX(*rt_bottom, *rt_hiddenRight);
        deltaX_bottom = shown - startX_bottom;
    }
}

void PlanetComplete::OnSlide(float v) {
    if (rt_top) rt_top->anchoredPosition = {startX_top + deltaX_top * v, 0.0f};
    if (rt_bottom) rt_bottom->anchoredPosition = {startX_bottom + deltaX_bottom * v, 0.0f};
}

void PlanetComplete::OnSquash(float v) {
    // A curve value of 0.5 gives 1 - 0.4 * 0.5 = 0.8 of the width; the height keeps its scale.
    const float sx = 1.0f - scaleXbounceDelta * curve_hopIn1.Evaluate(v);
    if (rt_top) rt_top->GetTransform().localScale = {sx, 1.0f, 1.0f};
    if (rt_bottom) rt_bottom->GetTransform().localScale = {sx, 1.0f, 1.0f};
}

void PlanetComplete::OnHalo(float v) {
    if (img_halo) img_halo->color = Tween::GetColorWithAlphaMultiplied(color_haloStd, curve_hopIn2.Evaluate(v));
}

// No state is checked, so a call while the banner is on or leaving starts the slide in again and
// drops a postponed hide.
void PlanetComplete::ShowUp() {
    GetGameObject().SetActive(true);
    LateInit();
    flowChecker.currState = FS::FLOW_TO_ON;
    toggledOffNotInTime = false;
    if (rt_medal) rt_medal->GetTransform().localScale = engine::Vector3::One();
    showStage = true;
    tween_showHide.onUpdate = [this](float v) { OnSlide(v); };
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.easing = nullptr;
    tween_showHide.SetTime(time_moveIn);
    tween_showHide.Start();
    OnHalo(0.0f);
}

void PlanetComplete::OnShowHideComplete() {
    if (tween_showHide.direction == Tween::Direction::BACKWARD) {
        Deact();
        return;
    }
    // A forward run ends here twice: first after the slide, which starts the squash, then after
    // the squash, which settles the banner.
    if (flowChecker.currState != FS::FLOW_TO_ON) return;
    if (showStage) {
        showStage = false;
        tween_showHide.onUpdate = [this](float v) { OnSquash(v); };
        tween_showHide.SetTime(time_scaleXbounce);
        tween_showHide.Start();
        tween_halo.Start();
        return;
    }
    // ON has to be set before the postponed hide runs, because HideDown during FLOW_TO_ON would
    // merely set the flag again.
    flowChecker.currState = FS::ON;
    if (toggledOffNotInTime) HideDown();
}

void PlanetComplete::HideDown() {
    if (flowChecker.currState == FS::FLOW_TO_ON) {
        toggledOffNotInTime = true;
        return;
    }
    if (flowChecker.currState != FS::ON) return;
    flowChecker.currState = FS::FLOW_TO_OFF;
    showStage = true;
    tween_showHide.onUpdate = [this](float v) { OnSlide(v); };
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.easing = &Easing::InOutQuad::inst;
    tween_showHide.SetTime(time_moveOut);
    tween_showHide.Start();
}

void PlanetComplete::Deact() {
    flowChecker.currState = FS::OFF;
    // The halo runs 0.7 s against the squash's 0.3 s, so it can still be playing when a hide ends.
    tween_halo.Break();
    tween_medalFX.Break();
    GetGameObject().SetActive(false);
}

}  // namespace game
