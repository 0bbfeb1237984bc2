/*
 * Runs a mission marker from set-up to hide. Init must come first: it makes the mission record,
 * the key for the saved position and the tweens, and leaves the marker off. Show and Hide then
 * share tweenShow, and flowChecker.currState tells its callbacks which of the two is running, so
 * both set the state before starting the tween. Mission state and position go through saved prefs:
 * the setters write them, CheckMissionState and Show read them back.
 */
#include "game/planets/MissionPointer.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/MainCamera.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/Easing.h"
#include "game/core/save/PrefsPlanets.h"
#include "game/core/save/PrefsTracking.h"
#include "game/enemies/Enemy.h"
#include "game/planets/CoreBoostedLvlController.h"
#include "game/planets/PlanetsSceneController.h"

namespace game {

namespace {
using FS = FlowChecker::FlowState;

// Without an equipment slots controller the value passes through unchanged, so the lock's shake
// becomes a plain linear slide.
float SlotApplyCurve(float v) {
    const EquipSlotsController* slots = EquipSlotsController::inst.Get();
    return slots ? slots->curve_slotApplyItem.Evaluate(v) : v;
}
}  // namespace

void MissionPointer::Init(PlanetScene* planet, int id) {
    parentPlanet = planet;
    pointerID = id;
    // Scale_Std is shared by all pointers: its unset x of 1000 passes this test once, the first
    // Init stores a real scale, and later ones keep it. It has to be read here, before Show sets
    // the scale to zero.
    if (Scale_Std.x > 500.0f) Scale_Std = GetTransform().localScale;
    const PlanetType type = planet ? planet->planetType : PlanetType::EARTH;
    missionDescription = MissionDescription(type, this);
    // Planet type value 2 with pointer 3 gives "mptr_2_3", so equal slots on different planets
    // keep separate positions.
    str_vec3posID = fmt::format("mptr_{}_{}", static_cast<int>(type), pointerID);

    // Show and hide both use this tween. The lambda reads scaleFrom and scaleDiff on every step,
    // so they must be set before each Start.
    tweenShow = TweenValue(SHOW_HIDE_TIME, [this](float v) { GetTransform().localScale = scaleFrom + scaleDiff * v; },
                           &Easing::OutBack::inst);
    tweenShow.onStartDelayComplete = [this] { OnShowStartDelayComplete(); };
    tweenShow.onComplete = [this] { OnShowHideComplete(); };
    // The one second here is replaced by StartIdle with a random time. A ping-pong tween has no
    // end of its own, which is why BreakIdle exists.
    auto idle = [](const std::function<void(float)>& apply) {
        TweenValue t(1.0f, apply, &Easing::InOutQuad::inst);
        t.looping = Tween::Looping::PING_PONG;
        return t;
    };
    // Sways about the centre: v = 0 gives -0.03 and v = 1 gives -0.03 + 0.06 = 0.03.
    tween_renderPosX = idle([this](float v) {
        if (trans_enemyRender) trans_enemyRender->localPosition.x = v * TRANS_RENDER_POS_DIFF + TRANS_RENDER_POS_MIN;
    });
    tween_renderPosY = idle([this](float v) {
        if (trans_enemyRender) trans_enemyRender->localPosition.y = v * TRANS_RENDER_POS_DIFF + TRANS_RENDER_POS_MIN;
    });
    // Breathes between 0.885 and 0.915 of full size.
    tween_renderScale = idle([this](float v) {
        const float s = v * TRANS_RENDER_SCALE_DIFF + TRANS_RENDER_SCALE_MIN;
        if (trans_enemyRender) trans_enemyRender->localScale = {s, s, s};
    });
    tween_ringRot = idle([this](float v) {
        if (trans_ring) trans_ring->SetLocalEulerAngles({0.0f, 0.0f, v * RING_ROT_Z_DIFF + RING_ROT_Z_MIN});
    });
    tween_missionLocked = TweenValue(0.26f, [this](float v) {
        if (trans_missionLock) trans_missionLock->localPosition = {SlotApplyCurve(v) * 0.31f, 0.0f, 0.0f};
    });
    // Played backward, so v falls from 1 to 0 and the scale from 0.41 to 0. OutBack is applied
    // inside the lambda; read in reverse it makes the lock swell a little before it shrinks.
    tween_hideMissionLock = TweenValue(0.3f, [this](float v) {
        const float s = Easing::OutBack::inst.Evaluate(v) * LOCK_SCALE_STD;
        if (trans_missionLock) trans_missionLock->localScale = {s, s, s};
    });
    tween_hideMissionLock.direction = Tween::Direction::BACKWARD;
    tween_hideMissionLock.onComplete = [this] {
        if (missionLock) missionLock->SetActive(false);
    };
    state = PrefsPlanets::GetMissionPointerState(type, pointerID);
    flowChecker.currState = FS::OFF;
    GetGameObject().SetActive(false);
}

// The record is loaded only for a slot that has a mission, and the boss test follows because it
// reads the loaded enemy. Show tests the state alone, so a caller has to heed a false result
// caused by an unreadable record.
bool MissionPointer::CheckMissionState() {
    const PlanetType type = parentPlanet ? parentPlanet->planetType : missionDescription.missionPlanet;
    state = PrefsPlanets::GetMissionPointerState(type, pointerID);
    scaleMultiplier_curr = 1.0f;
    if (state == MissionPointerState::WITHOUT_MISSION) return false;
    if (!missionDescription.LoadSavedData()) return false;
    if (SingleBoss()) scaleMultiplier_curr = BOSS_SCALE_MULTIPLIER;
    return true;
}

void MissionPointer::SetState(MissionPointerState newState, bool toggleOff, bool writeData) {
    state = newState;
    const PlanetType planet = parentPlanet ? parentPlanet->planetType : missionDescription.missionPlanet;
    PrefsPlanets::SetMissionPointerState(planet, pointerID, newState, writeData);
    // Switches the marker off at once, without the shrink tween or its completion callback.
    if (toggleOff && newState == MissionPointerState::WITHOUT_MISSION) {
        flowChecker.currState = FS::OFF;
        GetGameObject().SetActive(false);
    }
}

// An empty challenge list means a one-enemy mission; a challenge never counts here, even if it
// contains bosses.
bool MissionPointer::SingleBoss() const {
    return missionDescription.challengeEnemies.empty() && missionDescription.enemy &&
           missionDescription.enemy->enemyType == EnemyType::BOSS;
}

bool MissionPointer::Show(float delay) {
    if (state == MissionPointerState::WITHOUT_MISSION) return false;
    flowChecker.currState = FS::FLOW_TO_ON;
    GetGameObject().SetActive(true);
    const bool complete = state == MissionPointerState::MISSION_COMPLETE;
    if (checkMark) {
        checkMark->SetActive(complete);
        if (complete) checkMark->GetTransform().localScale = {CHECK_MARK_SCALE_STD, CHECK_MARK_SCALE_STD, CHECK_MARK_SCALE_STD};
    }
    if (go_outline) go_outline->SetActive(!complete);
    // The sequence shows its own locks afterwards.
    tween_hideMissionLock.Break();
    if (missionLock) missionLock->SetActive(false);
    // A finished hide leaves the lock at scale 0, so its rest size is put back for the next use.
    if (trans_missionLock) trans_missionLock->localScale = {LOCK_SCALE_STD, LOCK_SCALE_STD, LOCK_SCALE_STD};

    scaleMultiplier_curr = 1.0f;
    const MissionDescription& md = missionDescription;
    if (md.challengeEnemies.empty()) {
        const bool boss = SingleBoss();
        if (boss) {
            if (PlanetsSceneController* planets = PlanetsSceneController::inst.Get()) planets->ToggleBossPE(this, true);
            scaleMultiplier_curr = BOSS_SCALE_MULTIPLIER;
        }
        if (go_bossMark) go_bossMark->SetActive(boss);
        if (sr_enemyRender && md.enemy) sr_enemyRender->sprite = md.enemy->enemySprite;
    } else {
        if (sr_enemyRender && md.challengeEnemies.front()) sr_enemyRender->sprite = md.challengeEnemies.front()->enemySprite;
        if (go_bossMark) go_bossMark->SetActive(false);
    }
    // Cleared before SetColor below, which would otherwise paint the boosted colours. The boost is
    // offered anew when the pop-in ends.
    missionDescription.isCoreBoosted = false;

    currDelay = delay;
    scaleFrom = engine::Vector3::Zero();
    // A boss grows to 1.35 times the rest scale: 0.2 would become 0.27.
    scaleDiff = Scale_Std * scaleMultiplier_curr;
    // Set at once so that nothing is visible while the delay runs.
    GetTransform().localScale = scaleFrom;
    tweenShow.easing = &Easing::OutBack::inst;
    tweenShow.Start(delay);

    StartIdle(tween_renderPosX, TRANS_RENDER_POS_TIME_MIN, TRANS_RENDER_POS_TIME_MAX);
    StartIdle(tween_renderPosY, TRANS_RENDER_POS_TIME_MIN, TRANS_RENDER_POS_TIME_MAX);
    StartIdle(tween_renderScale, TRANS_RENDER_SCALE_TIME_MIN, TRANS_RENDER_SCALE_TIME_MAX);
    StartIdle(tween_ringRot, RING_ROT_Z_TIME_MIN, RING_ROT_Z_TIME_MAX);

    // A position stored by SetPosition takes effect here, while the scale is zero, so the jump is
    // not seen.
    GetTransform().localPosition = PrefsTracking::ReadVector3_byID(str_vec3posID);
    // Must precede SetColor, which looks up the gradients at this hardness.
    missionDescription.CalculateRelativeHardness();
    SetColor();
    MissionDescription::CheckAccountMissionRangesForCurrLevel();
    return true;
}

// Random time and direction keep neighbouring pointers from moving in step; both are set before
// Start.
void MissionPointer::StartIdle(TweenValue& tween, float timeMin, float timeMax) {
    tween.SetTime(engine::Random::Range(timeMin, timeMax));
    tween.direction = Tween::RandomBoolean() ? Tween::Direction::FORWARD : Tween::Direction::BACKWARD;
    tween.Start();
}

void MissionPointer::BreakIdle() {
    tween_renderPosX.Break();
    tween_renderPosY.Break();
    tween_renderScale.Break();
    tween_ringRot.Break();
}

void MissionPointer::OnShowStartDelayComplete() {
    // The same tween also serves Hide, so the state is checked before the planet is asked to show
    // the challenge's enemies.
    if (flowChecker.currState != FS::FLOW_TO_ON || missionDescription.challengeEnemies.empty()) return;
    if (PlanetScene* planet = parentPlanet.Get())
        planet->SwitchEnemyRenderFx_toggle(this, state == MissionPointerState::HAS_MISSION);
}

void MissionPointer::OnShowHideComplete() {
    if (flowChecker.currState == FS::FLOW_TO_ON) {
        flowChecker.currState = FS::ON;
        const MissionDescription& md = missionDescription;
        // A boost is offered only for an open, unweakened, unlocked mission with one enemy that is
        // no boss. Show removed the lock, so a lock found here was raised during the pop-in.
        if (state == MissionPointerState::HAS_MISSION && md.challengeEnemies.empty() && !md.isWeaken &&
            !IsLocked() && !SingleBoss())
            if (CoreBoostedLvlController* boosted = CoreBoostedLvlController::inst.Get()) boosted->TryToShowUp(this);
    } else if (flowChecker.currState == FS::FLOW_TO_OFF) {
        flowChecker.currState = FS::OFF;
        PlanetScene* planet = parentPlanet.Get();
        // The enemy render belongs to the planet and is shared, so it is released only if this
        // pointer still holds it.
        if (planet && !missionDescription.challengeEnemies.empty() && planet->missionPointer_toggleEnemyRender.Get() == this)
            planet->SwitchEnemyRenderFx_toggle(nullptr, false);
        BreakIdle();
        GetGameObject().SetActive(false);
    }
}

void MissionPointer::Hide() {
    // A pointer already off or leaving is ignored, so a repeated call does not restart the shrink.
    if (flowChecker.currState != FS::ON && flowChecker.currState != FS::FLOW_TO_ON) return;
    flowChecker.currState = FS::FLOW_TO_OFF;
    if (SingleBoss())
        if (PlanetsSceneController* planets = PlanetsSceneController::inst.Get()) planets->ToggleBossPE(this, false);
    if (CoreBoostedLvlController* boosted = CoreBoostedLvlController::inst.Get()) boosted->TryToHideDown(this);
    currDelay = 0.0f;
    // Starts from the present scale, so a hide during the pop-in does not jump. At v = 1 the sum
    // is scaleFrom - scaleFrom = 0.
    scaleFrom = GetTransform().localScale;
    scaleDiff = engine::Vector3::Zero() - scaleFrom;
    // OutBack overshoots 1, which would turn the scale negative for a moment; InQuad stays within
    // 0 to 1.
    tweenShow.easing = &Easing::InQuad::inst;
    tweenShow.Start(0.0f);
}

void MissionPointer::SetColor() {
    const MissionDescription& md = missionDescription;
    // Boosted missions have fixed colours that ignore hardness, and the weaken mark is hidden.
    if (md.isCoreBoosted) {
        if (maskSprite) maskSprite->color = {131.0f / 255.0f, 0.0f, 1.0f, 1.0f};
        if (bgSprite) bgSprite->color = {1.0f, 1.0f, 1.0f, 160.0f / 255.0f};
        if (sr_ring) sr_ring->color = engine::Color::White();
        if (go_weakenOk) go_weakenOk->SetActive(false);
        return;
    }
    if (const PlanetsSceneController* planets = PlanetsSceneController::inst.Get()) {
        const float h = md.currentRelativeHardness();
        if (maskSprite) maskSprite->color = planets->missionPointerGradientMask.Evaluate(h);
        if (bgSprite) bgSprite->color = planets->missionPointerGradientBg.Evaluate(h);
        if (sr_ring) sr_ring->color = planets->missionPointerGradientRing.Evaluate(h);
    }
    if (go_weakenOk) go_weakenOk->SetActive(md.isWeaken);
}

void MissionPointer::OnEnemyWeaken_write() {
    MissionDescription& md = missionDescription;
    md.isWeaken = true;
    // The else-if chain limits the drop to one step: HARD becomes MEDIUM and does not go on to
    // EASY. EASY stays as it is.
    if (md.missionHardType == MissionHardType::MEDIUM)
        md.missionHardType = MissionHardType::EASY;
    else if (md.missionHardType == MissionHardType::HARD)
        md.missionHardType = MissionHardType::MEDIUM;
    // Halves go to the even neighbour: 3 -> 2, 5 -> 2, 7 -> 4.
    md.missionLevel = static_cast<int>(std::nearbyint(static_cast<float>(md.missionLevel) * 0.5f));
    md.SaveData(true);
    // Needs the halved level. The colours are left alone until OnEnemyWeaken_SetColor.
    md.CalculateRelativeHardness();
}

void MissionPointer::OnEnemyWeaken_SetColor() {
    if (PlanetsSceneController* planets = PlanetsSceneController::inst.Get()) {
        // The sights are indexed by pointer id, and the list may be shorter than the number of
        // pointers.
        if (pointerID >= 0 && static_cast<size_t>(pointerID) < planets->pes_weakenSights.size())
            if (engine::ParticleSystem* sight = planets->pes_weakenSights[static_cast<size_t>(pointerID)].Get()) {
                sight->Stop(true);
                sight->GetGameObject().SetActive(false);
            }
    }
    SetColor();
}

// Stored in the parent's space because Show assigns it to localPosition, so the spot stays fixed
// to the parent however that moves or turns.
void MissionPointer::SetPosition(engine::Vector3 point, bool write) {
    const engine::Transform* parent = GetTransform().Parent();
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(point) : point;
    PrefsTracking::WriteVector3_byID(str_vec3posID, local, write);
}

// Counts as open from the moment the hide tween starts, before the lock is gone from view. A
// pointer without a lock object is never locked.
bool MissionPointer::IsLocked() const {
    return missionLock && missionLock->ActiveSelf() && !tween_hideMissionLock.IsActive();
}

void MissionPointer::CheckHideLock() {
    if (state != MissionPointerState::HAS_MISSION) return;
    tween_hideMissionLock.Start();
}

void MissionPointer::MissionLockedAnim() {
    tween_missionLocked.Start();
}

bool MissionPointer::Equals(const MissionPointer* other) const {
    if (!other) return false;
    // Slot ids repeat from planet to planet, so the planet type must match too; without a parent
    // it comes from the mission record.
    const PlanetType a = parentPlanet ? parentPlanet->planetType : missionDescription.missionPlanet;
    const PlanetType b = other->parentPlanet ? other->parentPlanet->planetType : other->missionDescription.missionPlanet;
    return a == b && pointerID == other->pointerID;
}

// Done in LateUpdate so the marker turns to the camera after the frame's Update movement. Taking
// up from the planets controller keeps its roll in line with that object; world up is the
// fallback.
void MissionPointer::LateUpdate() {
    if (flowChecker.currState == FS::OFF) return;
    const MainCamera* camera = MainCamera::inst.Get();
    if (!camera) return;
    const PlanetsSceneController* planets = PlanetsSceneController::inst.Get();
    const engine::Vector3 up = planets ? planets->GetTransform().Up() : engine::Vector3::Up();
    GetTransform().LookAt(camera->GetTransform().Position(), up);
}

}  // namespace game
