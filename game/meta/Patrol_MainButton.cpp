/*
 * Scales the patrol button in and out, and takes its label and its complete state from
 * PatrolScreen. flowChecker goes OFF, FLOW_TO_ON, ON, FLOW_TO_OFF and back to OFF. One tween
 * serves both directions, so the completion handler reads that state to know which half has ended.
 * Init has to run first, because it builds the tween and wires the click.
 */
#include "game/meta/Patrol_MainButton.h"

#include "engine/ui/Button.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/meta/PatrolScreen.h"

namespace game {

namespace {
using FS = FlowChecker::FlowState;
}  // namespace

void Patrol_MainButton::Init() {
    inst = this;
    flowChecker = FlowChecker();
    if (!rt) rt = GetGameObject().GetComponent<engine::RectTransform>();
    mainBtn_stdScale = GetTransform().localScale.x;
    tween_showHide = TweenValue(0.27f, [this](float p) {
        const float s = mainBtn_stdScale * p;
        GetTransform().localScale = {s, s, 1.0f};
    });
    tween_showHide.onComplete = [this] { OnShowHideComplete(); };
    if (auto* button = GetGameObject().GetComponent<engine::Button>()) button->onClick = [this] { OnClick(); };
    Deact();
}

// Does nothing while the button is shown or on its way in, but a call during the way out turns it
// round and grows it from zero again.
void Patrol_MainButton::ShowUp(float delay) {
    if (flowChecker.currState == FS::ON || flowChecker.currState == FS::FLOW_TO_ON) return;
    PatrolScreen* screen = PatrolScreen::inst.Get();
    if (!screen || !PatrolScreen::Activated()) return;
    flowChecker.currState = FS::FLOW_TO_ON;
    GetGameObject().SetActive(true);
    // The sync comes before the label is written, so the first text already rests on the stored
    // start.
    screen->CheckPatrol(false, false, true);
    ShowComplete(screen->PatrolMainBtnTimeUpdate(text_time.Get()));
    GetTransform().localScale = {0.0f, 0.0f, 1.0f};
    toggleOffNotInTime = false;
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.easing = &Easing::OutBack::inst;
    // One tween is shared with HideDown, which leaves 0.16 seconds in it, so the time is set again
    // here.
    tween_showHide.SetTime(0.27f);
    tween_showHide.Start(delay);
}

void Patrol_MainButton::ShowComplete(bool complete) {
    patrolComplete = complete;
    if (go_notification) go_notification->SetActive(complete);
    if (text_claim) text_claim->GetGameObject().SetActive(complete);
    if (text_time) text_time->GetGameObject().SetActive(!complete);
}

void Patrol_MainButton::Update() {
    if (flowChecker.currState == FS::OFF) return;
    PatrolScreen* screen = PatrolScreen::inst.Get();
    if (!screen) return;
    const bool complete = screen->PatrolMainBtnTimeUpdate(text_time.Get());
    // The badge and labels are switched just when the answer changes, while the time text is
    // refreshed on every call.
    if (complete != patrolComplete) ShowComplete(complete);
}

void Patrol_MainButton::HideDown() {
    if (PatrolScreen* screen = PatrolScreen::inst.Get()) screen->HideDown();
    if (flowChecker.currState == FS::ON) {
        flowChecker.currState = FS::FLOW_TO_OFF;
        tween_showHide.direction = Tween::Direction::BACKWARD;
        tween_showHide.easing = &Easing::InQuad::inst;
        tween_showHide.SetTime(0.16f);
        tween_showHide.Start();
    } else if (flowChecker.currState == FS::FLOW_TO_ON) {
        // A hide that arrives during the way in is only noted. OnShowHideComplete first sets ON
        // and then calls HideDown again, which needs ON to start the way out.
        toggleOffNotInTime = true;
    }
}

void Patrol_MainButton::OnShowHideComplete() {
    if (flowChecker.currState == FS::FLOW_TO_OFF) {
        Deact();
    } else if (flowChecker.currState == FS::FLOW_TO_ON) {
        flowChecker.currState = FS::ON;
        if (toggleOffNotInTime) HideDown();
    }
}

void Patrol_MainButton::OnClick() {
    if (flowChecker.currState != FS::ON) return;
    PatrolScreen* screen = PatrolScreen::inst.Get();
    if (screen && screen->ShowUp())
        if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
}

void Patrol_MainButton::Deact() {
    tween_showHide.Break();
    flowChecker.currState = FS::OFF;
    GetGameObject().SetActive(false);
}

}  // namespace game
