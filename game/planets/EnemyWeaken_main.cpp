/*
 * Slides the weaken button in and out, turns its crosshair and keeps the number of uses in step
 * with the saved one. Init builds the tweens and hooks up the cooldown timer and the button, so it
 * has to run before ShowUp. The flow state gates the rest: ShowUp sets FLOW_TO_ON, the end of that
 * slide sets ON, HideDown sets FLOW_TO_OFF, and the end of the slide out calls Deact, which sets
 * OFF. The use counter climbs from 0 towards the remote limit; -1 marks a spent cycle that waits
 * for the cooldown.
 */
#include "game/planets/EnemyWeaken_main.h"

#include <string>

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/MyButton.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/planets/PlanetMissionScreen.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/services/AdsController.h"
#include "game/services/OfferCooldownTimer.h"
#include "game/ui/OopsMsg.h"

namespace game {

namespace {
using FS = FlowChecker::FlowState;

// Falls back to the linear value when there is no slots controller, so the bolt still pulses.
float SlotApplyCurve(float v) {
    const EquipSlotsController* slots = EquipSlotsController::inst.Get();
    return slots ? slots->curve_slotApplyItem.Evaluate(v) : v;
}

// Stops at the first pointer of the current planet that can be weakened; no map or no planet
// counts as none.
bool AnyPointerCanBeWeaken() {
    const PlanetsSceneController* map = PlanetsSceneController::inst.Get();
    const PlanetScene* planet = map ? map->currPlanet.Get() : nullptr;
    if (!planet) return false;
    for (int i = 0; i < planet->list_pointers.Count(); ++i)
        if (map->IsCurrPlanetMPointerCanBeWeaken(i)) return true;
    return false;
}
}  // namespace

void EnemyWeaken_main::Awake() {
    inst = this;
}

void EnemyWeaken_main::Init() {
    inst = this;
    flowChecker = FlowChecker();
    // The eased value scales the distance from the hidden height. Without a banner the delta is
    // 210, so 0 gives -560, 1 gives -350 and an overshoot to 1.1 gives -329. Only the slide in
    // takes the overshooting curve; the slide out takes the easing set in ShowUp.
    tween_showHideBtn = TweenValue(0.25f, [this](float v) {
        const float a = flowChecker.currState == FS::FLOW_TO_ON ? curve_outBack_showHide.Evaluate(v)
                        : showHideEasing_pos                   ? showHideEasing_pos->Evaluate(v)
                                                               : v;
        if (rt_btnWrapper) rt_btnWrapper->anchoredPosition = {0.0f, a * btnWrapper_posY_delta + BtnWrapper_PosY_Hidden};
    });
    tween_showHideBtn.onComplete = [this] { OnShowHideComplete(); };

    tween_animateBolt = TweenValue(0.45f, [this](float v) {
        const float s = 0.94f + 0.12f * SlotApplyCurve(v);
        if (rt_bolt) rt_bolt->GetTransform().localScale = {s, s, 1.0f};
    });
    tween_animateBolt.looping = Tween::Looping::REPEAT;
    tween_animateBolt.SetDelay(4.0f);

    tween_flaresFX = TweenValue(0.65f, [this](float v) { FlaresStep(v); });

    // The delay is read from the remote config when the timer asks for it, so a value fetched
    // after Init still counts. The end of the delay opens a new cycle through PrepareBtn(true).
    if (OfferCooldownTimer* timer = cooldownTimer.Get()) {
        timer->getMinutesDelay = [] { return MyFirebaseRemoteConfig::enemy_weaken_cooldown_minutes; };
        timer->onDelayEnd = [this] { PrepareBtn(true); };
    }
    if (auto* button = GetGameObject().GetComponentInChildren<MyButton>(true))
        button->onClick = [this] { OnButtonClick(); };
    GetGameObject().SetActive(false);
}

// Moves both flares as one: with the default fields x runs from -270 through 0 at half time to
// 270. ShowUp also calls it with 0 to put them back at the start.
void EnemyWeaken_main::FlaresStep(float v) {
    const float x = flaresStartX + flaresDiffX * Easing::InOutQuad::inst.Evaluate(v);
    const engine::Color c{1.0f, 1.0f, 1.0f, curve_showHideEased.Evaluate(v)};
    if (rt_flare1) rt_flare1->anchoredPosition = {x, flaresY};
    if (rt_flare2) rt_flare2->anchoredPosition = {x, flaresY};
    if (img_flare1) img_flare1->color = c;
    if (img_flare2) img_flare2->color = c;
}

// Works only in ON, so a tap during either slide is ignored.
void EnemyWeaken_main::OnButtonClick() {
    const PlanetsMenu* menu = PlanetsMenu::inst.Get();
    if (!menu || !menu->CanClick() || flowChecker.currState != FS::ON) return;
    if (PlanetMissionScreen* card = PlanetMissionScreen::inst.Get()) card->HideDown();
    ToggleTapToSelectMode(!tapToSelect_toggledOn, true);
}

void EnemyWeaken_main::OnShowHideComplete() {
    if (flowChecker.currState == FS::FLOW_TO_OFF) {
        Deact();
    } else if (flowChecker.currState == FS::FLOW_TO_ON) {
        // ON must be set before the postponed hide is replayed: in FLOW_TO_ON HideDown would only
        // raise the flag again and the button would stay.
        flowChecker.currState = FS::ON;
        if (toggledOffNotInTime) HideDown();
    }
}

void EnemyWeaken_main::ShowUp(float delay) {
    if (PlayerPrefsController::level <= MyFirebaseRemoteConfig::show_weaken_RV_placement_after_X_fights) {
        Deact();
        return;
    }
    flowChecker.currState = FS::FLOW_TO_ON;
    GetGameObject().SetActive(true);
    tapToSelect_toggledOn = false;
    FlaresStep(0.0f);
    weaken_times_used_curr = PlayerPrefsController::GetWeakenTimesUsedCurr();
    // A negative counter means the cooldown is still to be served, so the button is prepared by
    // the timer's onDelayEnd instead of here.
    if (weaken_times_used_curr < 0) {
        if (OfferCooldownTimer* timer = cooldownTimer.Get()) timer->CheckDelay(true);
    } else {
        if (OfferCooldownTimer* timer = cooldownTimer.Get())
            timer->GetGameObject().SetActive(false);
        PrepareBtn(false);
    }
    // Has to come before the slide starts, because it works out the delta the slide uses. In
    // FLOW_TO_ON it leaves the wrapper where it is.
    SwitchPos_main();
    crosshairCurrRot = engine::Random::Range(0.0f, 360.0f);
    showHideEasing_pos = &Easing::OutQuad::inst;
    tween_showHideBtn.direction = Tween::Direction::FORWARD;
    // HideDown shortens this same tween to 0.16 s, so the length is set again for each show.
    tween_showHideBtn.SetTime(0.25f);
    if (rt_btnWrapper) rt_btnWrapper->anchoredPosition = {0.0f, BtnWrapper_PosY_Hidden};
    tween_showHideBtn.Start(delay);
}

// After a cooldown the counter restarts at 0 and is saved; otherwise the saved counter is read
// again and nothing is written.
void EnemyWeaken_main::PrepareBtn(bool afterDelay) {
    if (afterDelay) {
        weaken_times_used_curr = 0;
        PlayerPrefsController::SetWeakenTimesUsedCurr(0, true);
        tween_flaresFX.Start(0.3f);
    } else {
        weaken_times_used_curr = PlayerPrefsController::GetWeakenTimesUsedCurr();
        tween_flaresFX.Start(0.68f);
    }
    UpdateTextTimes();
    tween_animateBolt.Start(2.0f);
}

void EnemyWeaken_main::UpdateTextTimes() {
    engine::Text* text = text_times.Get();
    if (!text) return;
    const int times = MyFirebaseRemoteConfig::enemy_weaken_times;
    // With a limit of 3, one use gives "2/3"; a spent cycle (-1) gives "0/3" rather than 4.
    const int left = weaken_times_used_curr >= 0 ? times - weaken_times_used_curr : 0;
    text->text = std::to_string(left) + "/" + std::to_string(times);
}

// A banner lifts the resting height from -350 to -305, which makes the delta 255 instead of 210. A
// button at rest jumps there at once; during a slide the next tween step picks up the new delta.
void EnemyWeaken_main::SwitchPos_main() {
    const AdsController* ads = AdsController::inst.Get();
    const bool banner = !PlayerPrefsController::noAds() && ads && ads->IsBannerActive();
    const float y = banner ? BtnWrapper_PosY_Ads_Android : BtnWrapper_PosY_NoAds;
    btnWrapper_posY_delta = y - BtnWrapper_PosY_Hidden;
    if (flowChecker.currState == FS::ON && rt_btnWrapper) rt_btnWrapper->anchoredPosition = {0.0f, y};
}

void EnemyWeaken_main::HideDown() {
    if (flowChecker.currState == FS::ON) {
        flowChecker.currState = FS::FLOW_TO_OFF;
        toggledOffNotInTime = false;
        // The sights go off now, while the state is FLOW_TO_OFF: once Deact has set OFF,
        // ToggleTapToSelectMode returns without doing anything.
        ToggleTapToSelectMode(false, false);
        tween_showHideBtn.direction = Tween::Direction::BACKWARD;
        tween_showHideBtn.SetTime(0.16f);
        tween_showHideBtn.Start(0.0f);
    } else if (flowChecker.currState == FS::FLOW_TO_ON) {
        // A slide in is not cut short; OnShowHideComplete carries out the hide when it ends.
        toggledOffNotInTime = true;
    }
}

void EnemyWeaken_main::Deact() {
    if (flowChecker.currState == FS::OFF) return;
    flowChecker.currState = FS::OFF;
    tween_showHideBtn.Break();
    GetGameObject().SetActive(false);
    tween_animateBolt.Break();
    tween_flaresFX.Break();
}

void EnemyWeaken_main::Update() {
    if (flowChecker.currState == FS::OFF) return;
    // Ten degrees a second, so a full turn takes 36 s, from the random angle picked in ShowUp.
    crosshairCurrRot += engine::Time::DeltaTime() * -10.0f;
    if (rt_crosshair) rt_crosshair->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, crosshairCurrRot});
}

// The mode goes on only if the map reports that it could show sights. Otherwise a toast appears
// and the flag stays false, so the next click tries again. btnClick affects nothing but the click
// sound.
void EnemyWeaken_main::ToggleTapToSelectMode(bool toggleOn, bool btnClick) {
    if (flowChecker.currState == FS::OFF || tapToSelect_toggledOn == toggleOn) return;
    PlanetsSceneController* map = PlanetsSceneController::inst.Get();
    if (!toggleOn) {
        if (map) map->ToggleWeakenSights(false);
        tapToSelect_toggledOn = false;
    } else if (map && map->ToggleWeakenSights(true)) {
        tapToSelect_toggledOn = true;
    } else if (OopsMsg* toast = OopsMsg::inst.Get()) {
        toast->ShowUp(TXT_NOTHING_TO_WEAKEN, 0.0f, -650.0f);
    }
    if (btnClick)
        if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
}

bool EnemyWeaken_main::OnMissionClicked(int pointerID, bool& startWeakenFX) {
    startWeakenFX = false;
    if (flowChecker.currState == FS::OFF || !tapToSelect_toggledOn) return false;
    const PlanetsSceneController* map = PlanetsSceneController::inst.Get();
    // The tap is taken even when this mission cannot be weakened; the caller learns that from
    // startWeakenFX staying false. No use is counted here.
    startWeakenFX = map && map->IsCurrPlanetMPointerCanBeWeaken(pointerID);
    return true;
}

// Call it after the mission has been changed, since it looks for remaining targets to decide
// whether the sight mode stays on. With a limit of 3, the first two uses save 1 and 2; the third
// reaches the limit, stores -1 and starts the cooldown.
void EnemyWeaken_main::OnWeakenUsed() {
    ++weaken_times_used_curr;
    if (weaken_times_used_curr < MyFirebaseRemoteConfig::enemy_weaken_times) {
        if (!AnyPointerCanBeWeaken()) ToggleTapToSelectMode(false, false);
        UpdateTextTimes();
        PlayerPrefsController::SetWeakenTimesUsedCurr(weaken_times_used_curr, true);
    } else {
        weaken_times_used_curr = -1;
        ToggleTapToSelectMode(false, false);
        PlayerPrefsController::SetWeakenTimesUsedCurr(-1, false);
        // Saves the start, and with it the counter.
        if (OfferCooldownTimer* timer = cooldownTimer.Get()) timer->StartDelay(true);
        else PlayerPrefsController::SetWeakenTimesUsedCurr(-1, true);
    }
    tween_flaresFX.Start(0.0f);
}

}  // namespace game
