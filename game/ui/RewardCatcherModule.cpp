/*
 * Slides one reward slot in and out along x and plays its receipt effect, using two tweens that
 * Init builds. ShowUp and HideDown share one tween and differ in its direction, time and delay;
 * the object is switched on when a forward start delay ends and off when a backward run completes.
 * Init has to run first, while the panel still stands at its hidden x.
 */
#include "game/ui/RewardCatcherModule.h"

#include "engine/scene/GameObject.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/VibrationUnit.h"
#include "game/ui/RewardCatcher.h"

namespace game {

void RewardCatcherModule::Init() {
    if (rt_locker) hiddenX = rt_locker->anchoredPosition.x;
    tween_showHide = TweenValue(
        0.25f,
        [this](float v) {
            // v = 0 puts the panel at hiddenX and v = 1 at x 0: with a hiddenX of -200, v = 0.25
            // gives -150.
            if (rt_locker) rt_locker->anchoredPosition = {hiddenX * (1.0f - v), 0.0f};
        },
        &Easing::InOutQuad::inst);
    tween_showHide.unscaledDeltaTime = true;
    tween_showHide.onStartDelayComplete = [this] {
        if (tween_showHide.direction == Tween::Direction::FORWARD) GetGameObject().SetActive(true);
    };
    tween_showHide.onComplete = [this] { OnShowHideComplete(); };
    tween_onReceivedFX = TweenValue(0.3f, [this](float v) {
        const EquipSlotsController* slots = EquipSlotsController::inst.Get();
        const float c = slots ? slots->curve_slotApplyItem.Evaluate(v) : 0.0f;
        // At c = 1 the icon is 1.33 wide and 0.67 high; without the slots controller c is 0 and
        // the icon keeps its size.
        if (rt_img) rt_img->GetTransform().localScale = {1.0f + 0.33f * c, 1.0f - 0.33f * c, 1.0f};
    });
    tween_onReceivedFX.unscaledDeltaTime = true;
    GetGameObject().SetActive(false);
}

void RewardCatcherModule::OnShowHideComplete() {
    if (tween_showHide.direction != Tween::Direction::BACKWARD) return;
    if (pe_glow) pe_glow->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    // Stopped before the scale is reset, or a squash still running could overwrite it.
    tween_onReceivedFX.Break();
    if (rt_img) rt_img->GetTransform().localScale = {1.0f, 1.0f, 1.0f};
    GetGameObject().SetActive(false);
}

void RewardCatcherModule::ShowUp(float delay) {
    if (RewardCatcher* catcher = RewardCatcher::inst.Get()) catcher->SwitchPos_main();
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.SetTime(0.25f);
    tween_showHide.Start(delay);
}

void RewardCatcherModule::HideDown(float delay) {
    tween_showHide.direction = Tween::Direction::BACKWARD;
    tween_showHide.SetTime(0.16f);
    tween_showHide.Start(delay);
}

void RewardCatcherModule::PlayGlowPE() {
    tween_onReceivedFX.Start();
    if (pe_glow) pe_glow->Play();
    VibrationUnit::VibrateSmart(14, 0.0385f);
}

}  // namespace game
