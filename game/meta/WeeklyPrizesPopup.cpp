/*
 * Runs the popup through OFF, FLOW_TO_ON, ON and FLOW_TO_OFF with a single tween played forward to
 * open and backward to close. ShowUp and HideDown choose the direction, duration and easing, and
 * OnTweenComplete moves the state on when the tween ends. Deact is the common end of a finished or
 * forced close: it stops the tween and the decorations and hides the object.
 */
#include "game/meta/WeeklyPrizesPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/meta/TournamentDecoFX.h"

namespace game {

namespace {
using FS = FlowChecker::FlowState;
}

void WeeklyPrizesPopup::Init() {
    flowChecker.currState = FS::OFF;
    // Scale and background colour are recorded before the tween alters them. Running Init in the
    // middle of a fade would take the faded values as standard.
    if (rt) stdScale = rt->GetTransform().localScale.x;
    if (!img_darkenCollider) img_darkenCollider = GetGameObject().GetComponent<engine::Image>();
    if (img_darkenCollider) darkenColorStd = img_darkenCollider->color;
    if (engine::Button* close = closeBtn_main.Get()) close->onClick = [this] { OnCloseClicked(); };
    if (auto* darken = GetGameObject().GetComponent<engine::Button>()) darken->onClick = [this] { OnCloseClicked(); };
    for (const engine::Ref<TournamentDecoFX>& fx : fxItems)
        if (fx) fx->Init();
    tween_showHide = TweenValue(1.0f, [this](float v) {
        // The easing is applied here and not by the tween, so it shapes the scale alone. The
        // background's alpha follows v directly and does not take part in OutBack's overshoot.
        const float s = stdScale * (easing_showHide ? easing_showHide->Evaluate(v) : v);
        if (rt) rt->GetTransform().localScale = {s, s, 1.0f};
        if (img_darkenCollider) img_darkenCollider->color = Tween::GetColorWithAlphaMultiplied(darkenColorStd, v);
    });
    tween_showHide.onComplete = [this] { OnTweenComplete(); };
    GetGameObject().SetActive(false);
}

bool WeeklyPrizesPopup::ShowUp() {
    if (flowChecker.currState != FS::OFF) return false;
    flowChecker.currState = FS::FLOW_TO_ON;
    // A forced close can leave an earlier request booked; clearing it keeps the new opening from
    // closing itself.
    toggledOffNotInTime = false;
    GetGameObject().SetActive(true);
    // The item animations start at random moments within two seconds, so the decorations do not
    // move in step.
    for (const engine::Ref<TournamentDecoFX>& fx : fxItems)
        if (fx) fx->StartFX(2.0f);
    easing_showHide = &Easing::OutBack::inst;
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.SetTime(0.4f);
    tween_showHide.Start();
    return true;
}

bool WeeklyPrizesPopup::HideDown(bool forceToClose) {
    switch (flowChecker.currState) {
        case FS::OFF:
        case FS::FLOW_TO_OFF:
            return false;
        case FS::FLOW_TO_ON:
            // Growing popup: a forced close skips the shrinking, while a plain one is only noted
            // and OnTweenComplete carries it out.
            if (forceToClose)
                Deact();
            else
                toggledOffNotInTime = true;
            return true;
        case FS::ON:
            // A fully open popup shrinks even when the close is forced. The decorations keep
            // playing until Deact at the end of the shrinking.
            flowChecker.currState = FS::FLOW_TO_OFF;
            easing_showHide = &Easing::InQuad::inst;
            tween_showHide.direction = Tween::Direction::BACKWARD;
            tween_showHide.SetTime(0.18f);
            tween_showHide.Start();
            if (PVPscreenMenu* league = PVPscreenMenu::inst.Get()) league->RestartWeeklyPrizesPE();
            return true;
    }
    return false;
}

void WeeklyPrizesPopup::OnTweenComplete() {
    if (flowChecker.currState == FS::FLOW_TO_OFF) {
        Deact();
        return;
    }
    if (flowChecker.currState != FS::FLOW_TO_ON) return;
    // The state has to be ON before the booked close runs, because HideDown would otherwise see a
    // growing popup and just book the close again.
    flowChecker.currState = FS::ON;
    if (toggledOffNotInTime) {
        toggledOffNotInTime = false;
        HideDown(false);
    }
}

void WeeklyPrizesPopup::OnCloseClicked() {
    // A tap on a popup that is already closing makes no sound.
    if (!HideDown(false)) return;
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
}

void WeeklyPrizesPopup::Deact() {
    tween_showHide.Break();
    for (const engine::Ref<TournamentDecoFX>& fx : fxItems)
        if (fx) fx->StopFX();
    flowChecker.currState = FS::OFF;
    GetGameObject().SetActive(false);
}

}  // namespace game
