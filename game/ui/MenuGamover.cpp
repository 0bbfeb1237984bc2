/*
 * Drives the panel through OFF, FLOW_TO_ON, ON and FLOW_TO_OFF with one slide tween, run forward
 * to show and backward to hide. Show picks the idle animation that tween_animation points at;
 * OnShowHideComplete starts it when the slide in ends and breaks it when the slide out ends. Both
 * button handlers tell their battle state first and then call Hide, which leaves ON and so turns
 * away further presses.
 */
#include "game/ui/MenuGamover.h"

#include "game/battle/GSt_levelLost.h"
#include "game/battle/GSt_lvlComplete.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/services/AdsController.h"

namespace game {

using FlowState = FlowChecker::FlowState;

void MenuGamover::Awake() {
    inst = this;
    flowChecker.currState = FlowState::OFF;
    if (rt_wrapper) {
        // The authored scale and height are the shown pose. The slide keeps only the distance from
        // posY_hidden, so p = 0 is hidden and p = 1 is the authored place: a y of 100 with the
        // default -600 gives a delta of 700.
        scaleStd = rt_wrapper->GetTransform().localScale.x;
        posY_delta = rt_wrapper->anchoredPosition.y - posY_hidden;
    }
    if (btn_next) btn_next->onClick = [this] { OnNextPressed(); };
    if (btn_retry) btn_retry->onClick = [this] { OnRetryPressed(); };

    tweenShowHide = TweenValue(time_show, [this](float p) {
        if (rt_wrapper) rt_wrapper->anchoredPosition = {0.0f, posY_hidden + posY_delta * p};
    });
    tweenShowHide.unscaledDeltaTime = true;
    tweenShowHide.onComplete = [this] { OnShowHideComplete(); };

    _tween_animation_next = TweenValue(0.73f, [this](float p) {
        // The wiggle borrows its curve from the loot box menu; without that menu the panel keeps
        // its angle.
        const LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
        if (rt_wrapper && menu)
            rt_wrapper->GetTransform().SetLocalEulerAngles(
                {0.0f, 0.0f, menu->curve_btnsShake_fx.Evaluate(p)});
    });
    _tween_animation_next.looping = Tween::Looping::REPEAT;
    _tween_animation_next.SetDelay(1.6f);

    _tween_animation_retry = TweenValue(
        0.34f,
        [this](float p) {
            // Grows from the authored scale by up to 0.1, so a scaleStd of 1 pulses between 1 and
            // 1.1.
            const float s = scaleStd + 0.1f * p;
            if (rt_wrapper) rt_wrapper->GetTransform().localScale = {s, s, s};
        },
        &Easing::InOutCubic::inst);
    _tween_animation_retry.looping = Tween::Looping::PING_PONG;
    _tween_animation_retry.SetDelay(1.0f);

    GetGameObject().SetActive(false);
}

void MenuGamover::Show(bool next, bool retryOrBack_txt) {
    if (flowChecker.currState != FlowState::OFF) return;
    flowChecker.currState = FlowState::FLOW_TO_ON;
    GetGameObject().SetActive(true);
    if (go_next) go_next->SetActive(next);
    if (go_retry) go_retry->SetActive(!next);
    // Hide leaves its own time, direction and easing on this shared tween, so all three are set
    // again before each start.
    tweenShowHide.SetTime(time_show);
    tweenShowHide.direction = Tween::Direction::FORWARD;
    tweenShowHide.easing = &Easing::OutBack::inst;
    tweenShowHide.Start();
    if (next) {
        tween_animation = &_tween_animation_next;
    } else {
        tween_animation = &_tween_animation_retry;
        if (go_failTxt_retry) go_failTxt_retry->SetActive(retryOrBack_txt);
        if (go_failTxt_back) go_failTxt_back->SetActive(!retryOrBack_txt);
    }
    // The previous idle animation may have stopped in mid-swing, so the angle and scale go back to
    // rest before the panel slides in.
    if (rt_wrapper) {
        rt_wrapper->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        rt_wrapper->GetTransform().localScale = {scaleStd, scaleStd, scaleStd};
    }
}

void MenuGamover::OnShowHideComplete() {
    if (flowChecker.currState == FlowState::FLOW_TO_OFF) {
        flowChecker.currState = FlowState::OFF;
        // The idle animation keeps running during the slide out and is broken only here, once the
        // panel is out of view.
        tween_animation->Break();
        GetGameObject().SetActive(false);
    } else if (flowChecker.currState == FlowState::FLOW_TO_ON) {
        flowChecker.currState = FlowState::ON;
        tween_animation->Start();
    }
}

void MenuGamover::Hide() {
    if (flowChecker.currState != FlowState::ON) return;
    flowChecker.currState = FlowState::FLOW_TO_OFF;
    tweenShowHide.SetTime(time_hide);
    tweenShowHide.direction = Tween::Direction::BACKWARD;
    tweenShowHide.easing = &Easing::InQuad::inst;
    tweenShowHide.Start();
}

void MenuGamover::OnNextPressed() {
    if (flowChecker.currState != FlowState::ON) return;
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
    // This panel grants no extra coins or cores, hence the two zeros.
    GSt_lvlComplete::inst->OnButtonNextPressed(0, 0);
    if (AdsController::inst) AdsController::inst->Interstitial_LevelFinished(true);
    Hide();
}

void MenuGamover::OnRetryPressed() {
    if (flowChecker.currState != FlowState::ON) return;
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
    GSt_levelLost::inst->OnButtonRetryPressed();
    Hide();
}

}  // namespace game
