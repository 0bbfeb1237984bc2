/*
 * Routes the tab's show, hide and toggle calls to one of two menus, chosen by PlanetsMode at each
 * call: PlanetsMenu, or ButtonPlay with the main camera. The badge has two possible reasons, an
 * unlockable planet and the boosted level, and both check methods pass BadgeAllowed before
 * combining them. cblNotif_active remembers the second reason and keeps Update's timer going.
 */
#include "game/ui/MM_Btn_Missions.h"

#include "engine/time/Time.h"
#include "game/battle/MainCamera.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PrefsProgress.h"
#include "game/core/save/PrefsTutorials.h"
#include "game/planets/CoreBoostedLvlController.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/NewMainMenu.h"

namespace game {

using FS = FlowChecker::FlowState;

void MM_Btn_Missions::Awake() {
    inst = this;
}

void MM_Btn_Missions::Init() {
    BaseInit();
    inst = this;
    SetEnabled(stdEnabled, false);
}

bool MM_Btn_Missions::PlanetsMode() {
    return PrefsProgress::level > 2 && PrefsTutorials::tutorialIAP_Complete;
}

void MM_Btn_Missions::Update() {
    if (!cblNotif_active || !PlanetsMenu::inst) return;
    const NewMainMenu* bar = NewMainMenu::inst.Get();
    // Time spent on this tab does not count towards the five seconds; the timer is left where it
    // stood.
    if (!bar || bar->currMenuBtn.Get() == this) return;
    timeCapacitor += engine::Time::DeltaTime();
    if (timeCapacitor < 5.0f) return;
    timeCapacitor = 0.0f;
    CheckAndStartNotif();
}

bool MM_Btn_Missions::CanShowUpThisMenu() {
    if (PlanetsMode()) return PlanetsMenu::inst && PlanetsMenu::inst->flowChecker.currState == FS::OFF;
    return ButtonPlay::inst && ButtonPlay::inst->flowChecker.currState == FS::OFF;
}

bool MM_Btn_Missions::CanHideDownThisMenu() {
    if (PlanetsMode()) return PlanetsMenu::inst && PlanetsMenu::inst->CanClick();
    return true;
}

void MM_Btn_Missions::ShowUpThisMenu() {
    if (PlanetsMode()) {
        if (PlanetsMenu::inst) PlanetsMenu::inst->ShowUp();
        return;
    }
    if (MainCamera::inst) MainCamera::inst->GoPrepare(0.45f);
    if (ButtonPlay::inst) ButtonPlay::inst->Show();
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
}

void MM_Btn_Missions::HideDownThisMenu() {
    if (PlanetsMode()) {
        if (PlanetsMenu::inst) PlanetsMenu::inst->HideDown(false);
        return;
    }
    if (ButtonPlay::inst) ButtonPlay::inst->Hide();
}

void MM_Btn_Missions::ToggleThisMenuOn() {
    if (PlanetsMode()) {
        if (PlanetsMenu::inst) PlanetsMenu::inst->ToggleOn(true);
        return;
    }
    // Unlike ShowUpThisMenu, this path uses Prepare in place of the timed GoPrepare and plays no
    // click.
    if (MainCamera::inst) MainCamera::inst->Prepare();
    if (ButtonPlay::inst) ButtonPlay::inst->Show();
}

bool MM_Btn_Missions::BadgeAllowed() {
    // A refusal also hides the badge, so callers can simply return; cblNotif_active keeps its last
    // value.
    if (PrefsProgress::level >= 3 && isEnabled()) return true;
    SetBadge(false);
    return false;
}

void MM_Btn_Missions::SetBadge(bool on) {
    if (go_notification_unlockPlanet) go_notification_unlockPlanet->SetActive(on);
}

static bool CanUnlockPlanet() {
    return PlanetsSceneController::inst && PlanetsSceneController::inst->CanUnlockNewPlanet();
}

void MM_Btn_Missions::CheckAndStartNotif() {
    if (!BadgeAllowed()) return;
    const bool unlock = CanUnlockPlanet();
    const bool boosted = CoreBoostedLvlController::inst && CoreBoostedLvlController::inst->IsAvailable_checkStartNotif();
    // Once the level is no longer available this turns false, which ends the polling in Update; a
    // badge shown only for a planet is not polled.
    cblNotif_active = boosted;
    SetBadge(unlock || boosted);
}

void MM_Btn_Missions::CheckAndStartNotif_CoreBoostedLvl(bool cblIsAvailable) {
    if (!BadgeAllowed()) return;
    // The caller's word is taken for the level. When it has run out, the planet is still asked
    // about, so the badge stays up if one can be unlocked.
    cblNotif_active = cblIsAvailable;
    SetBadge(cblIsAvailable || CanUnlockPlanet());
}

void MM_Btn_Missions::StopNotif() {
    SetBadge(false);
}

}  // namespace game
