/*
 * Runs the daily-missions button as a small state machine: ShowUp and HideDown move flowChecker
 * through its FLOW states while tween_showHide scales the button, and OnShowHideComplete settles
 * it in ON or OFF. Init must come first, since it stores the resting scale and sibling index and
 * builds both tweens. MissionsDelayToggle swaps the label for the dark cover, and CheckStartNotif
 * sets the badge and the wiggle. Whether badge and cover are on is read back from the objects'
 * active flags, with no copy kept here.
 */
#include "game/meta/DM_MainButton.h"

#include "engine/ui/Button.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PrefsDailyMissions.h"
#include "game/meta/DailyMissionsController.h"
#include "game/ui/MM_Btn_IAP.h"
#include "game/ui/TutorialController.h"

namespace game {

namespace {
using FS = FlowChecker::FlowState;

// Shares the shop button's notification curve; without a shop button the angle is 0 and the image
// stays upright.
float WiggleCurve(float p) {
    const MM_Btn_IAP* shop = MM_Btn_IAP::inst.Get();
    return shop ? shop->curve_notification.Evaluate(p) : 0.0f;
}
}  // namespace

void DM_MainButton::Init() {
    inst = this;
    flowChecker = FlowChecker();
    if (!rt) rt = GetGameObject().GetComponent<engine::RectTransform>();
    // The show tween overwrites localScale later, so the full size has to be read while the button
    // still has it.
    mainBtn_stdScale = GetTransform().localScale.x;
    stdSiblingID = GetTransform().GetSiblingIndex();
    tween_showHide = TweenValue(0.27f, [this](float p) {
        // p is the share of the full size: a stored scale of 0.8 at p 0.5 gives 0.4.
        const float s = mainBtn_stdScale * p;
        GetTransform().localScale = {s, s, 1.0f};
    });
    tween_showHide.onComplete = [this] { OnShowHideComplete(); };
    tween_notification = TweenValue(0.681f, [this](float p) {
        if (rt_img) rt_img->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, WiggleCurve(p) * 10.0f});
    });
    tween_notification.looping = Tween::Looping::REPEAT;
    tween_notification.SetDelay(1.681f);
    if (auto* button = GetGameObject().GetComponent<engine::Button>()) button->onClick = [this] { OnClick(); };
    hasNewUnseenMissionsPack = PrefsDailyMissions::DM_hasNewUnseenPack_get();
    Deact();
}

void DM_MainButton::ShowUp() {
    if (!DailyMissionsController::Activated()) return;
    // A call while the button is shown or on its way in is ignored; one during the hide is
    // accepted and restarts the show from zero scale.
    if (flowChecker.currState != FS::OFF && flowChecker.currState != FS::FLOW_TO_OFF) return;
    DailyMissionsController* dm = DailyMissionsController::inst.Get();
    if (!dm) return;
    // Must precede the choice of look below: CheckStartNotif returns at once in OFF and would
    // leave the badge as it was.
    flowChecker.currState = FS::FLOW_TO_ON;
    GetGameObject().SetActive(true);
    if (rt_img) rt_img->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    if (dm->MissionsInitCheckUp() || dm->HasUnfinishedMissions()) {
        MissionsDelayToggle(false);
    } else {
        // Every mission of the day taken, this run or an earlier one: the countdown look.
        if (!DarkOn()) MissionsDelayToggle(true);
        // MissionsDelayToggle(true) hides the badge, so it is decided again here; under the dark
        // cover it can show, but the wiggle does not start.
        CheckStartNotif(hasNewUnseenMissionsPack);
    }
    if (BadgeShown()) {
        if (TutorialController* tutorial = TutorialController::inst.Get()) tutorial->CheckStartDmTutorial_Claim();
    } else {
        UpdateSiblingID(-1);
    }
    GetTransform().localScale = {0.0f, 0.0f, 1.0f};
    toggledOffNotInTime = false;
    tween_showHide.direction = Tween::Direction::FORWARD;
    tween_showHide.easing = &Easing::OutBack::inst;
    tween_showHide.SetTime(0.27f);
    tween_showHide.Start();
}

void DM_MainButton::HideDown() {
    if (flowChecker.currState == FS::ON) {
        flowChecker.currState = FS::FLOW_TO_OFF;
        tween_showHide.direction = Tween::Direction::BACKWARD;
        tween_showHide.easing = &Easing::InQuad::inst;
        tween_showHide.SetTime(0.16f);
        tween_showHide.Start();
    } else if (flowChecker.currState == FS::FLOW_TO_ON) {
        // The show runs to its end first; OnShowHideComplete then finds this flag and starts the
        // hide.
        toggledOffNotInTime = true;
    }
}

void DM_MainButton::OnShowHideComplete() {
    if (flowChecker.currState == FS::FLOW_TO_OFF) {
        Deact();
    } else if (flowChecker.currState == FS::FLOW_TO_ON) {
        // ON has to be set before HideDown, which in FLOW_TO_ON would just raise the flag again
        // and leave the button standing.
        flowChecker.currState = FS::ON;
        if (toggledOffNotInTime) HideDown();
    }
}

void DM_MainButton::Deact() {
    StopWiggle();
    tween_showHide.Break();
    flowChecker.currState = FS::OFF;
    GetGameObject().SetActive(false);
}

void DM_MainButton::OnClick() {
    if (flowChecker.currState != FS::ON) return;
    DailyMissionsController* dm = DailyMissionsController::inst.Get();
    if (!dm) return;
    dm->ShowUp();
    // Clearing works whatever the window's state. With the pack seen, the badge below depends on
    // CheckClaim alone.
    NewUnseenMissionsPack_toggle(false, true);
    CheckStartNotif(false);
    if (TutorialController* tutorial = TutorialController::inst.Get()) tutorial->OnDmWindowClicked(false);
}

bool DM_MainButton::BadgeShown() const {
    return go_notification && go_notification->ActiveSelf();
}

bool DM_MainButton::DarkOn() const {
    return go_darken && go_darken->ActiveSelf();
}

void DM_MainButton::StopWiggle() {
    tween_notification.Break();
    if (rt_img) rt_img->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

void DM_MainButton::CheckStartNotif(bool enableAnyway) {
    if (flowChecker.currState == FS::OFF) return;
    const DailyMissionsController* dm = DailyMissionsController::inst.Get();
    const bool show = enableAnyway || (dm && dm->CheckClaim());
    if (go_notification) go_notification->SetActive(show);
    if (!show) {
        StopWiggle();
        return;
    }
    // A wiggle in progress is left alone, so repeated calls do not set it back to its start.
    if (!tween_notification.IsActive() && !DarkOn()) tween_notification.Start(0.681f);
}

void DM_MainButton::MissionsDelayToggle(bool toggleOn) {
    if (go_txtMissions) go_txtMissions->SetActive(!toggleOn);
    // Switched before CheckStartNotif below reads it through DarkOn; in the other order, leaving
    // the dark look would not start the wiggle.
    if (go_darken) go_darken->SetActive(toggleOn);
    if (toggleOn) {
        if (go_notification) go_notification->SetActive(false);
        StopWiggle();
    } else {
        CheckStartNotif(hasNewUnseenMissionsPack);
    }
}

void DM_MainButton::NewUnseenMissionsPack_toggle(bool toggleOn, bool write) {
    if (toggleOn == hasNewUnseenMissionsPack) return;
    const DailyMissionsController* dm = DailyMissionsController::inst.Get();
    const bool windowClosed = !dm || dm->flowChecker.currState == FS::OFF || dm->flowChecker.currState == FS::FLOW_TO_OFF;
    // A pack that arrives while the window is open counts as seen, so the flag stays false. A
    // missing controller counts as a closed window.
    hasNewUnseenMissionsPack = toggleOn && windowClosed;
    PrefsDailyMissions::DM_hasNewUnseenPack_set(hasNewUnseenMissionsPack, write);
}

void DM_MainButton::UpdateTimerTxt(std::string_view timerTxt) {
    if (flowChecker.currState == FS::OFF || !DarkOn() || !text_timer) return;
    if (text_timer->text != timerTxt) text_timer->text.assign(timerTxt);
}

void DM_MainButton::UpdateSiblingID(int newID) {
    const int id = newID < 0 ? stdSiblingID : newID;
    if (GetTransform().GetSiblingIndex() != id) GetTransform().SetSiblingIndex(id);
}

}  // namespace game
