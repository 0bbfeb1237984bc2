/*
 * Slides a points tag in, counts its number up in throttled steps and slides it out again. StartFx
 * stores the result and PlayPending consumes it, either at once or when the league screen shows.
 * From Run on, the tweens' completion handlers pass control along: slide in, count, slide out,
 * switch off. slidingIn tells the shared slide handler which way the tag was going. Init must come
 * before all of this, as it builds the tweens.
 */
#include "game/meta/PvpAddPointsTarget.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/core/VibrationUnit.h"
#include "game/inventory/_Plus1effect.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/meta/PvpText.h"

namespace game {

namespace {

// Reads a curve that belongs to the equipment slots. Without that controller the result is 0,
// which leaves the bumped parts at their base height.
float Bump(float v) {
    const EquipSlotsController* slots = EquipSlotsController::inst.Get();
    return slots ? slots->curve_slotApplyItem.Evaluate(v) : 0.0f;
}

}  // namespace

void PvpAddPointsTarget::Init() {
    if (rt_txtParent) txtParentStdScaleY = rt_txtParent->GetTransform().localScale.y;
    tween_slide = TweenValue(0.35f, [this](float v) {
        // With the default fields, v = 0 puts the tag at x = -150 and v = 1 at -150 + 180 = 30.
        // Running the tween backward takes the same path out.
        if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>())
            rect->anchoredPosition = {posX_hidden + posX_delta * v, posY};
    });
    tween_slide.onComplete = [this] { OnSlideComplete(); };
    tween_addPoints = TweenValue(1.0f, [this](float v) { OnCountStep(v); });
    tween_addPoints.onComplete = [this] { OnCountComplete(); };
    tween_bump = TweenValue(0.5f, [this](float v) {
        const float c = Bump(v);
        if (rt_image) rt_image->GetTransform().localScale = {1.0f, 1.0f + 0.4f * c, 1.0f};
        if (rt_txtParent) {
            engine::Vector3& s = rt_txtParent->GetTransform().localScale;
            // Only the height is bumped; x and z keep what they have, so the bump adds no widening
            // of its own.
            s = {s.x, txtParentStdScaleY + 0.4f * c, s.z};
        }
    });
    tween_finishFX = TweenValue(0.6f, [this](float v) {
        if (rt_ray) rt_ray->anchoredPosition = {rayStartX + rayDeltaX * Easing::InOutQuad::inst.Evaluate(v), 0.0f};
        const float s = 1.0f + 0.08f * curve_scale.Evaluate(v);
        if (rt_txtParent) rt_txtParent->GetTransform().localScale = {s, s, 1.0f};
    });
    Deact();
}

void PvpAddPointsTarget::StartFx(int pointsToAdd, bool matchWon) {
    points_toAdd = pointsToAdd;
    win = matchWon;
    // Set before the screen is checked, because PlayPending ignores a call without it. If the
    // screen is OFF the flag simply stays up for the next show.
    pending = true;
    const PVPscreenMenu* league = PVPscreenMenu::inst.Get();
    if (league && league->flowChecker.currState != FlowChecker::FlowState::OFF) PlayPending();
}

void PvpAddPointsTarget::PlayPending() {
    if (!pending) return;
    // Cleared before the run starts, so showing the screen again does not replay the same points.
    pending = false;
    Run();
}

void PvpAddPointsTarget::Run() {
    GetGameObject().SetActive(true);
    posY = win ? posY_win : posY_fail;
    tween_addPoints.SetTime(win ? time_addPoints_win : time_addPoints_fail);
    stepInterval = win ? time_limitedAction_win : time_limitedAction_fail;
    if (text_quantity) text_quantity->color = win ? color_txt_win : engine::Color::White();
    if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>()) rect->anchoredPosition = {posX_hidden, posY};
    if (rt_txtParent) rt_txtParent->GetTransform().localScale = {1.0f, 1.0f, 1.0f};
    if (rt_image) rt_image->GetTransform().localScale = {1.0f, 1.0f, 1.0f};
    if (rt_ray) rt_ray->anchoredPosition = {rayStartX, 0.0f};
    if (text_quantity) text_quantity->text = "+0";
    lastTimePointsUpdated = 0.0f;
    // A count or finish effect from an earlier run is stopped, or it would go on writing over the
    // values just reset.
    tween_addPoints.Break();
    tween_finishFX.Break();
    slidingIn = true;
    tween_slide.easing = &Easing::OutQuad::inst;
    tween_slide.direction = Tween::Direction::FORWARD;
    tween_slide.Start(1.5f);
}

void PvpAddPointsTarget::SlideOut(float delay) {
    slidingIn = false;
    tween_slide.easing = &Easing::InQuad::inst;
    tween_slide.direction = Tween::Direction::BACKWARD;
    tween_slide.Start(delay);
}

void PvpAddPointsTarget::OnSlideComplete() {
    if (!slidingIn) {
        GetGameObject().SetActive(false);
        return;
    }
    // With zero or fewer points there is nothing to count: the tag rests on "+0" for 1.9 seconds
    // and leaves without steps, sound or finish effect.
    if (points_toAdd > 0)
        tween_addPoints.Start();
    else
        SlideOut(1.9f);
}

void PvpAddPointsTarget::OnCountStep(float v) {
    // The tween steps more often than the number should change, so text, bump, sound and vibration
    // all wait for stepInterval to pass.
    if (!Tween::AllowLimitedAction(lastTimePointsUpdated, stepInterval)) return;
    if (text_quantity)
        PvpText::PlusGrouped(static_cast<int>(std::nearbyint(static_cast<float>(points_toAdd) * v)), text_quantity->text);
    tween_bump.Start();
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayPaSound(1.6f, 1.0f);
    VibrationUnit::Vibrate(12);
    if (_Plus1effect* plus = _Plus1effect::inst.Get())
        plus->Fire_Custom(&GetTransform(), {0.0f, 1.0f, 0.0f, 1.0f}, false, 0.4f, 20.0f, 150.0f, -20.0f, "+1");
}

void PvpAddPointsTarget::OnCountComplete() {
    // The throttle may have swallowed the last step, so the exact total is written here. With 40
    // points, the last shown step could be v = 0.95, which reads 38.
    if (text_quantity) PvpText::PlusGrouped(points_toAdd, text_quantity->text);
    SlideOut(1.8f);
    tween_finishFX.Start();
}

void PvpAddPointsTarget::Deact() {
    tween_slide.Break();
    tween_addPoints.Break();
    tween_bump.Break();
    tween_finishFX.Break();
    GetGameObject().SetActive(false);
}

}  // namespace game
