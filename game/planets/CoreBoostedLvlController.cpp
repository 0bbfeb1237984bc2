/*
 * Runs a timed offer that marks one mission as core boosted. The state moves from COOLDOWN to
 * PREPARED to STARTED and is saved through PlayerPrefsController, together with the mission, the
 * start time and the level at which the cooldown ends. TryToShowUp restores that state and
 * attaches this object to the mission's pointer; Update then checks the clock about once a second.
 * Running out, completing the mission or collecting cores leads to ScheduleNextMission, which
 * begins a new cooldown. Init must come first, since it builds the tween.
 */
#include "game/planets/CoreBoostedLvlController.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/battle/MissionDescription.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/PlanetMissionScreen.h"
#include "game/ui/MM_Btn_Missions.h"

namespace game {

namespace {
float SlotApplyCurve(float v) {
    const EquipSlotsController* slots = EquipSlotsController::inst.Get();
    return slots ? slots->curve_slotApplyItem.Evaluate(v) : v;
}

void TellMissionsTab(bool available) {
    if (MM_Btn_Missions* tab = MM_Btn_Missions::inst.Get()) tab->CheckAndStartNotif_CoreBoostedLvl(available);
}

bool SamePointer(const MissionPointer* a, const MissionPointer* b) {
    // A null first pointer matches nothing, so an offer without a pointer is never taken for the
    // caller's.
    return a && a->Equals(b);
}
}  // namespace

void CoreBoostedLvlController::Awake() {
    inst = this;
}

void CoreBoostedLvlController::Init() {
    // Set here as well as in Awake, so inst is valid whichever of the two runs first.
    inst = this;
    trans = &GetTransform();
    if (!text_timer && go_timerParent) text_timer = go_timerParent->GetComponentInChildren<engine::Text>(true);
    tween_toggleFx = TweenValue(0.45f, [this](float v) {
        MissionPointer* pointer = mPointer.Get();
        engine::Transform* inner = pointer ? pointer->innerFXwrapper.Get() : nullptr;
        // Shrinks the pointer's inner effects from full size to 0.7 as the curve goes from 0 to 1.
        const float s = 1.0f - 0.3f * SlotApplyCurve(v);
        if (inner) inner->localScale = {s, s, s};
    });
    GetGameObject().SetActive(false);
}

void CoreBoostedLvlController::Deact() {
    // Ends the display only. The saved state is not changed, so TryToShowUp can bring the offer
    // back.
    if (pe_showUp) pe_showUp->Stop(true);
    if (pe_aura) pe_aura->Stop(true);
    tween_toggleFx.Break();
    isActive = false;
    GetGameObject().SetActive(false);
}

bool CoreBoostedLvlController::ReadStart(engine::DateTime& start) {
    const std::string saved = PlayerPrefsController::GetTimeTicks_byID(TIME_ID);
    if (saved.empty()) return false;
    char* end = nullptr;
    const long long ticks = std::strtoll(saved.c_str(), &end, 10);
    // Accepts nothing but a whole number within DateTime's range: text without digits, trailing
    // characters as in "12x" and negative values are refused. On failure start is left as it was.
    if (end == saved.c_str() || *end != '\0' || ticks < 0 || ticks > engine::DateTime::MaxTicks) return false;
    start = engine::DateTime(ticks);
    return true;
}

void CoreBoostedLvlController::CheckCooldownUntilLvl(MissionPointer* pointer) {
    const int next = PlayerPrefsController::GetCoreBoostedMissionCooldownUntilLvl();
    const int level = PlayerPrefsController::level;
    // No cooldown level has been saved yet, so one is drawn. At level 2 with n = 5 the offset is
    // 3, and the cooldown ends at level 5; a player already at n or above gets the offer at once.
    if (next <= 0) {
        const int n = engine::Random::Range(NEXT_AFTER_LVLS_MIN, NEXT_AFTER_LVLS_MAX);
        if (level < n) {
            ScheduleNextMission(n - level, -1);
            return;
        }
    } else if (level < next) {
        return;
    }
    // The caller learns the outcome from currState, which Prepare sets to PREPARED.
    if (pointer) Prepare(pointer->missionDescription);
}

void CoreBoostedLvlController::Prepare(const MissionDescription& mission) {
    PlayerPrefsController::SetCoreBoostedMissionData(std::pair{mission.missionPlanet, mission.PointerID()},
                                                     false);
    currState = CurrState::PREPARED;
    PlayerPrefsController::SetCoreBoostedLvlCurrState(currState, false);
    const engine::DateTime now = engine::DateTime::Now();
    // The start is what gets saved, not the end; dt_end is worked out again from it when the offer
    // is restored.
    PlayerPrefsController::SetTimeTicks_byID(TIME_ID, std::to_string(now.Ticks()));
    dt_end = now.AddSeconds(LASTS_SECONDS);
    TellMissionsTab(true);
}

// An offset of zero or less means a random one, and a negative lvlToCountFrom means the player's
// current level. An offset of 3 counted from level 7 ends the cooldown at level 10.
void CoreBoostedLvlController::ScheduleNextMission(int offset, int lvlToCountFrom) {
    isActive = false;
    PlayerPrefsController::SetCoreBoostedMissionData(std::nullopt, false);
    const int base = lvlToCountFrom >= 0 ? lvlToCountFrom : PlayerPrefsController::level;
    if (offset <= 0) offset = engine::Random::Range(NEXT_AFTER_LVLS_MIN, NEXT_AFTER_LVLS_MAX);
    PlayerPrefsController::SetCoreBoostedMissionCooldownUntilLvl(base + offset, false);
    currState = CurrState::COOLDOWN;
    PlayerPrefsController::SetCoreBoostedLvlCurrState(currState, false);
    PlayerPrefsController::SetTimeTicks_byID(TIME_ID, "");
}

void CoreBoostedLvlController::TryToShowUp(MissionPointer* pointer) {
    // While an offer is on display, no other pointer can take it over.
    if (isActive || !pointer) return;
    currState = PlayerPrefsController::GetCoreBoostedLvlCurrState();
    bool checkStart = false;
    switch (currState) {
        case CurrState::STARTED:
            // Back on the map after a fight that was not won: the same offer, its time running on.
            currState = CurrState::PREPARED;
            PlayerPrefsController::SetCoreBoostedLvlCurrState(currState, true);
            checkStart = true;
            break;
        case CurrState::PREPARED:
            checkStart = true;
            break;
        case CurrState::COOLDOWN:
            CheckCooldownUntilLvl(pointer);
            // Goes on only if the call has just prepared an offer for this pointer. Prepare has
            // then set dt_end, so the saved start need not be read.
            if (currState != CurrState::PREPARED) return;
            break;
        default:
            break;
    }
    if (checkStart) {
        engine::DateTime start;
        if (ReadStart(start)) {
            dt_end = start.AddSeconds(LASTS_SECONDS);
            // The time ran out while the offer was not on display: a new cooldown begins and
            // nothing is shown.
            if (engine::DateTime::Now() >= dt_end) {
                ScheduleNextMission(-1, -1);
                return;
            }
            const auto [planet, id] = PlayerPrefsController::GetCoreBoostedMissionData();
            // A negative id means no mission is saved, so this pointer's mission gets the offer
            // with a fresh start time. Otherwise only the saved mission's own pointer may
            // continue.
            if (id < 0)
                Prepare(pointer->missionDescription);
            else if (planet != pointer->missionDescription.missionPlanet || id != pointer->pointerID)
                return;
        } else {
            CheckCooldownUntilLvl(pointer);
            if (currState != CurrState::PREPARED) return;
        }
    }

    GetGameObject().SetActive(true);
    mPointer = pointer;
    isActive = true;
    engine::Transform& t = GetTransform();
    // The local pose is reset after the change of parent, so that it is relative to the new
    // pointer and the effects sit right on it.
    t.SetParent(&pointer->GetTransform());
    t.localPosition = engine::Vector3::Zero();
    t.localRotation = engine::Quaternion::Identity();
    t.localScale = engine::Vector3::One();
    // The flag is set before SetColor and the mission card are called, so both can already see it.
    pointer->missionDescription.isCoreBoosted = true;
    pointer->SetColor();
    if (PlanetMissionScreen* card = PlanetMissionScreen::inst.Get()) card->OnCoreBoostedLvlToggled(pointer);
    ShowTimer(true);
    timeCapacitor = 0.0f;
    // Fills in the timer at once rather than after the first second. It can also end the offer,
    // which clears isActive.
    CheckTimeAndUpdateTimerTxt();
    if (!isActive) return;  // it ran out just now
    for (engine::ParticleSystem* fx : {pe_showUp.Get(), pe_aura.Get()}) {
        if (!fx) continue;
        // Cleared first, so that particles of an earlier showing do not linger in the new one.
        fx->Clear(true);
        fx->Play(true);
    }
    tween_toggleFx.Start();
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayCoriumSound();
}

void CoreBoostedLvlController::ShowTimer(bool on) {
    if (go_timerParent) go_timerParent->SetActive(on);
}

void CoreBoostedLvlController::CheckTimeAndUpdateTimerTxt() {
    const engine::DateTime now = engine::DateTime::Now();
    if (now >= dt_end) {
        // The object stays active when the time runs out, so this effect can still play; only the
        // timer is hidden.
        if (pe_showUp) pe_showUp->Play(true);
        if (pe_aura) pe_aura->Stop(true);
        tween_toggleFx.Start();
        ShowTimer(false);
        if (MissionPointer* pointer = mPointer.Get()) {
            pointer->missionDescription.isCoreBoosted = false;
            pointer->SetColor();
            if (PlanetMissionScreen* card = PlanetMissionScreen::inst.Get()) card->OnCoreBoostedLvlToggled(pointer);
        }
        // Clears isActive and leaves PREPARED, so Update stops checking and this branch does not
        // run again for the same offer.
        ScheduleNextMission(-1, -1);
        TellMissionsTab(false);
        if (text_timer) text_timer->text = TXT_OVER;
        return;
    }
    if (!text_timer) return;
    const int left = static_cast<int>(dt_end.SecondsSince(now));
    char buf[8];
    // 754 seconds left read as 12:34. The minutes wrap at 100, which keeps the text at five
    // characters, within the buffer.
    std::snprintf(buf, sizeof buf, "%02d:%02d", (left / 60) % 100, left % 60);
    text_timer->text = buf;
}

void CoreBoostedLvlController::Update() {
    // A mission that has been started no longer counts down here, as its state is STARTED.
    if (!isActive || currState != CurrState::PREPARED) return;
    timeCapacitor += engine::Time::DeltaTime();
    if (timeCapacitor < 1.0f) return;
    // The remainder is dropped, so checks come slightly more than a second apart. The time shown
    // does not drift, because it is taken from the clock.
    timeCapacitor = 0.0f;
    CheckTimeAndUpdateTimerTxt();
}

void CoreBoostedLvlController::TryToHideDown(MissionPointer* pointer) {
    // Only the pointer that holds the offer can hide it. The saved state is kept for a later
    // TryToShowUp.
    if (!isActive || !SamePointer(mPointer.Get(), pointer)) return;
    isActive = false;
    if (pe_showUp) pe_showUp->Stop(true);
    if (pe_aura) pe_aura->Stop(true);
    ShowTimer(false);
}

void CoreBoostedLvlController::OnPlanetMissionStarted(const MissionDescription& mission) {
    // Other missions pass through here too; only the boosted one at the held pointer moves the
    // state on.
    if (!mPointer || !mission.isCoreBoosted || !SamePointer(mPointer.Get(), mission.missionPointer.Get())) return;
    currState = CurrState::STARTED;
    PlayerPrefsController::SetCoreBoostedLvlCurrState(currState, false);
}

void CoreBoostedLvlController::OnPlanetMissionComplete(const MissionDescription& mission) {
    // Needs OnPlanetMissionStarted to have run for the same mission, or the completion is ignored.
    if (!mPointer || currState != CurrState::STARTED || !mission.isCoreBoosted ||
        !SamePointer(mPointer.Get(), mission.missionPointer.Get()))
        return;
    ScheduleNextMission(-1, -1);
}

void CoreBoostedLvlController::OnCoresCollectedInBattle() {
    // Counts from one above the current level: at level 7 an offset of 4 ends the cooldown at
    // level 12.
    ScheduleNextMission(-1, PlayerPrefsController::level + 1);
}

// Reads the saved values and changes none of them, so it works without an offer on display.
bool CoreBoostedLvlController::IsAvailable_checkStartNotif() const {
    const CurrState saved = PlayerPrefsController::GetCoreBoostedLvlCurrState();
    engine::DateTime start;
    // With a readable start time the clock alone decides; the level check below covers a cooldown
    // or an unreadable start.
    if ((saved == CurrState::PREPARED || saved == CurrState::STARTED) && ReadStart(start))
        return engine::DateTime::Now() < start.AddSeconds(LASTS_SECONDS);
    if (saved != CurrState::COOLDOWN && saved != CurrState::PREPARED && saved != CurrState::STARTED) return false;
    const int next = PlayerPrefsController::GetCoreBoostedMissionCooldownUntilLvl();
    // A cooldown level that was never set counts as not available, although CheckCooldownUntilLvl
    // may still prepare an offer then.
    return next > 0 && PlayerPrefsController::level >= next;
}

}  // namespace game
