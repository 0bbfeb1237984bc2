/*
 * Drives the planet map: shows and hides it, turns it from one planet to the next, and plays the
 * check mark, new pack, boss and weaken effects on mission pointers. Heavy parts are built on
 * demand through planetBodies, which the entry points that need built objects ensure first. Init
 * binds tweens and listeners and leaves the map off; ShowPlanets turns it on, StartTurnTo holds it
 * in FLOW_TO_ON until the rotator tween ends, and HidePlanets turns it off. The saved planet type
 * decides where the map opens. When the check mark tween ends, control goes back to PlanetsMenu.
 */
#include "game/planets/PlanetsSceneController.h"

#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/battle/Background.h"
#include "game/battle/MainCamera.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/core/save/PrefsPlanets.h"
#include "game/planets/CoreBoostedLvlController.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/PlanetLock.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/SequencesController.h"
#include "game/ui/MM_Btn_Missions.h"

namespace game {

namespace {
using FS = FlowChecker::FlowState;

// Gives null when the child is absent, so a sight without icons still works: asking for child 2
// needs at least three children.
engine::ParticleSystem* ChildEffect(engine::Transform& t, int child) {
    if (t.ChildCount() <= child) return nullptr;
    return t.GetChild(child)->GetGameObject().GetComponent<engine::ParticleSystem>();
}
}  // namespace

void PlanetsSceneController::Awake() {
    inst = this;
    skipitsListener = PrefsCurrencies::OnSkipitsChanged.Connect(
        [this](const auto&) { CheckSkipitsIcon(PrefsCurrencies::skipits > 0); });
    remoteValuesListener = MyFirebaseRemoteConfig::OnValuesRead.Connect([this] { ApplyRemotePrices(); });
}

PlanetsSceneController::PlanetsSceneController() {
    // The shared effects are built before the planets' bodies. Entry points call
    // planetBodies.Ensure() rather than building a part alone, so both are there when a pointer or
    // effect is touched.
    planetBodies.SetBuilder([this] {
        effects.Ensure();
        for (const engine::Ref<PlanetScene>& p : planets)
            if (p) p->body.Ensure();
    });
}

// Does nothing until Init has finished. The loop starts at 1, so the first price entry is never
// applied, and an entry whose type has no planet here is skipped.
void PlanetsSceneController::ApplyRemotePrices() {
    if (!initOk) return;
    const auto& prices = MyFirebaseRemoteConfig::prices_medals_planets;
    for (size_t i = 1; i < prices.size(); ++i)
        if (PlanetScene* planet = GetPlanetByType(prices[i].first))
            planet->costPlanetPointsToUnlock = prices[i].second;
}

// Uses the saved type as an index into planets, so the list must be in the order of the PlanetType
// values. GetPlanetByType searches instead and does not depend on that order. Null when the index
// is out of range or the slot is empty.
PlanetScene* PlanetsSceneController::SavedPlanet() const {
    const size_t i = static_cast<size_t>(PrefsPlanets::GetPlanetTypeSelected());
    return i < planets.size() ? planets[i].Get() : nullptr;
}

// Binds the callbacks and prepares the planets, then ends with the state OFF and the object
// inactive. initOk is set last, which opens the way for remote prices.
void PlanetsSceneController::Init() {
    inst = this;
    skipitsListener = PrefsCurrencies::OnSkipitsChanged.Connect(
        [this](const auto&) { CheckSkipitsIcon(PrefsCurrencies::skipits > 0); });
    remoteValuesListener = MyFirebaseRemoteConfig::OnValuesRead.Connect([this] { ApplyRemotePrices(); });
    flowChecker = FlowChecker();
    // The tween value scales the sprite's own alpha: with an alpha of 0.6, a value of 0.5 draws
    // 0.3. The colour comes from color_darken and not from the sprite, since the sprite's alpha is
    // overwritten at each step.
    tween_darken = TweenValue(0.2f, [this](float v) {
        if (engine::SpriteRenderer* sprite = sr_darken.Get())
            sprite->color = {color_darken.r, color_darken.g, color_darken.b, color_darken.a * v};
    });
    // Switches the sprite off after a fade out only; after a fade in it has to stay active.
    tween_darken.onComplete = [this] {
        if (tween_darken.direction == Tween::Direction::BACKWARD && sr_darken)
            sr_darken->GetGameObject().SetActive(false);
    };
    for (const engine::Ref<PlanetScene>& p : planets)
        if (p) p->Init();
    tweenRotator = TweenValue(rotatorTime, [this](float v) { OnRotatorStep(v); }, &Easing::InOutQuad::inst);
    tweenRotator.onComplete = [this] { flowChecker.currState = FS::ON; };
    currPlanet = currUnlockedPlanet = SavedPlanet();
    // Waits for the effects to be built, because their sprite and sights are read there. Until
    // then the icon lists stay empty.
    effects.WhenBuilt([this] { InitEffects(); });
    // Looks up the pointer at each step instead of capturing it, so one tween serves whichever
    // pointer was set last and does nothing without one. The curve is a factor on the standard
    // scale: 1.2 draws the mark a fifth larger than normal.
    tween_checkMarkFX = TweenValue(0.5f, [this](float v) {
        MissionPointer* p = mPointer_checkMark.Get();
        if (p && p->checkMark) {
            const float s = curve_checkMarkFX.Evaluate(v) * MissionPointer::CHECK_MARK_SCALE_STD;
            p->checkMark->GetTransform().localScale = {s, s, s};
        }
    });
    tween_checkMarkFX.tweenEvents.emplace_back(
        [this] {
            if (engine::ParticleSystem* steam = pe_checkMarkSteam.Get()) steam->Play(true);
            if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayUpgrade();
        },
        0.4f);
    // This call carries the menu's flow on after a win, so the tween must be started even when
    // there is no pointer to mark.
    tween_checkMarkFX.onComplete = [] {
        if (PlanetsMenu* menu = PlanetsMenu::inst.Get()) menu->OnLastMissionAnimationComplete();
    };
    if (CoreBoostedLvlController* boosted = CoreBoostedLvlController::inst.Get()) boosted->Init();
    flowChecker.currState = FS::OFF;
    GetGameObject().SetActive(false);
    initOk = true;
}

// Stores the darkening colour before any fade changes it and hides the effects until they are
// needed.
void PlanetsSceneController::InitEffects() {
    if (engine::SpriteRenderer* sprite = sr_darken.Get()) {
        color_darken = sprite->color;
        sprite->GetGameObject().SetActive(false);
    }
    pe_adsIcon.clear();
    pe_skipitsIcon.clear();
    trans_pes_weakenSights.clear();
    // Each sight adds one entry to all three lists, null where something is missing, so index i
    // means the same sight everywhere. Skipping a missing sight would shift the later icons.
    for (const engine::Ref<engine::ParticleSystem>& sight : pes_weakenSights) {
        engine::Transform* t = sight ? &sight->GetTransform() : nullptr;
        pe_adsIcon.emplace_back(t ? ChildEffect(*t, 1) : nullptr);
        pe_skipitsIcon.emplace_back(t ? ChildEffect(*t, 2) : nullptr);
        trans_pes_weakenSights.emplace_back(t);
        if (sight) sight->GetGameObject().SetActive(false);
    }
}

// Resets what an earlier visit left behind, then opens on the saved planet. A locked planet viewed
// last time is not saved, so the map does not reopen on it.
void PlanetsSceneController::ShowPlanets(bool toggleImmediately) {
    GetGameObject().SetActive(true);
    // Built under the shown map, as a body built at start-up was: its objects wake as they come.
    planetBodies.Ensure();
    if (sr_darken) sr_darken->GetGameObject().SetActive(false);
    weakenMode_toggleOn = false;
    for (const engine::Ref<engine::ParticleSystem>& sight : pes_weakenSights)
        if (sight) sight->GetGameObject().SetActive(false);
    if (engine::ParticleSystem* boss = pe_bossMissionFX.Get()) {
        boss->Stop(true);
        boss->Clear(true);
    }
    // Dropped together with the effect, and before Prepare runs, so the old pointer no longer
    // counts as the owner in ToggleBossPE.
    mPointer_boss = nullptr;
    currPlanet = currUnlockedPlanet = SavedPlanet();
    PlanetScene* planet = currPlanet.Get();
    // Sets the angle at once, without a turn, and before the planets' KeepRotation below;
    // OnRotatorStep keeps the same order.
    if (circleTransform && planet) circleTransform->SetLocalEulerAngles(planet->rotatorRotOnThis);
    for (const engine::Ref<PlanetScene>& p : planets) {
        if (!p) continue;
        p->Prepare();
        p->KeepRotation();
        p->visible = true;
    }
    if (planet) planet->Select();
    if (MainCamera* camera = MainCamera::inst.Get()) camera->GotoPlanetsMenu(toggleImmediately ? 0.0f : 0.55f);
    flowChecker.currState = FS::ON;
}

void PlanetsSceneController::HidePlanets() {
    GetGameObject().SetActive(false);
    if (CoreBoostedLvlController* boosted = CoreBoostedLvlController::inst.Get()) boosted->Deact();
    for (const engine::Ref<PlanetScene>& p : planets)
        if (p) p->visible = false;
    if (PlanetScene* planet = currPlanet.Get()) planet->Unselect();
    flowChecker.currState = FS::OFF;
}

void PlanetsSceneController::TogglePlanet(bool right) {
    const PlanetScene* planet = currPlanet.Get();
    if (!planet) return;
    TogglePlanet(right ? planet->rightPlanet.Get() : planet->leftPlanet.Get());
}

// Ignored unless the state is ON, so a second swipe during a turn is dropped and not queued. A
// null planet, such as a missing neighbour at either end, is ignored too.
void PlanetsSceneController::TogglePlanet(PlanetScene* planetToShow) {
    planetBodies.Ensure();
    if (flowChecker.currState != FS::ON || !planetToShow) return;
    if (PlanetScene* old = currPlanet.Get()) old->Unselect();
    StartTurnTo(planetToShow);
}

// currPlanet is the planet in view, while currUnlockedPlanet stays on the last unlocked one.
// Turning to a locked planet therefore changes the first and leaves the second and the saved
// choice alone.
void PlanetsSceneController::StartTurnTo(PlanetScene* planet) {
    currPlanet = planet;
    planet->Select();
    // A locked planet can be shown, never saved as the one to reopen on.
    if (planet->unlocked) {
        PrefsPlanets::SetPlanetTypeSelected(planet->planetType);
        currUnlockedPlanet = planet;
    }
    rotatorRotFrom = circleTransform ? Tween::GetRotation(*circleTransform) : engine::Vector3::Zero();
    // The turn is kept as a start and a difference, so OnRotatorStep can scale it: with a
    // difference of 90 degrees, a value of 0.5 stands 45 degrees past the start.
    rotatorRotDiff = Tween::SimplifyEulerAngles(planet->rotatorRotOnThis - rotatorRotFrom);
    // Blocks further toggles until tweenRotator.onComplete puts the state back to ON.
    flowChecker.currState = FS::FLOW_TO_ON;
    tweenRotator.Start();
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
}

void PlanetsSceneController::OnRotatorStep(float v) {
    if (circleTransform) circleTransform->SetLocalEulerAngles(rotatorRotFrom + rotatorRotDiff * v);
    if (PlanetScene* planet = currPlanet.Get()) planet->UpdateModelRotToStd(v);
    for (const engine::Ref<PlanetScene>& p : planets)
        if (p) p->KeepRotation();
}

// The saved pair holds the planet, used as an index as in SavedPlanet, and the background's ID on
// that planet. Null when the planet is not in the list.
Background* PlanetsSceneController::GetCurrentBG() const {
    const std::pair<PlanetType, int> saved = PrefsPlanets::GetPlanetBGselected();
    const size_t i = static_cast<size_t>(saved.first);
    const PlanetScene* planet = i < planets.size() ? planets[i].Get() : nullptr;
    return planet ? planet->GetBackgroundByID(saved.second) : nullptr;
}

PlanetScene* PlanetsSceneController::GetPlanetByType(PlanetType planetType) const {
    for (const engine::Ref<PlanetScene>& p : planets)
        if (p && p->planetType == planetType) return p.Get();
    return nullptr;
}

bool PlanetsSceneController::CheckIfPlanetUnlocked(PlanetType planetType) const {
    const PlanetScene* planet = GetPlanetByType(planetType);
    return planet && planet->unlocked;
}

// Looks at every locked planet, not just the next in order. Points equal to the cost are enough:
// 50 points unlock a cost of 50.
bool PlanetsSceneController::CanUnlockNewPlanet() const {
    for (const engine::Ref<PlanetScene>& p : planets)
        if (p && !p->unlocked && p->costPlanetPointsToUnlock <= PrefsCurrencies::planetPoints) return true;
    return false;
}

// Judges by progress along the list, not by missions. A planet counts as complete when some later
// one is unlocked, even if the one right after it is locked; the last planet counts as soon as it
// is unlocked itself.
bool PlanetsSceneController::IsCurrPlanetComplete() const {
    const PlanetScene* planet = currPlanet.Get();
    if (!planet || !planet->unlocked) return false;
    for (size_t i = 0; i < planets.size(); ++i) {
        if (planets[i].Get() != planet) continue;
        if (i + 1 == planets.size()) return true;
        for (size_t k = i + 1; k < planets.size(); ++k)
            if (planets[k] && planets[k]->unlocked) return true;
        return false;
    }
    return false;
}

// Marks the mission on the planet given by index, but the result concerns currPlanet. True means
// that planet has no uncompleted missions left and its sequences controller, if there is one, did
// not take over by returning true from OnAllMissionsComplete.
bool PlanetsSceneController::CheckStartLastCompleteMissionFX(int planetTypeID, int pointerID) {
    planetBodies.Ensure();
    PlanetScene* planet = planetTypeID >= 0 && static_cast<size_t>(planetTypeID) < planets.size()
                              ? planets[static_cast<size_t>(planetTypeID)].Get()
                              : nullptr;
    MissionPointer* pointer = planet && pointerID >= 0 && pointerID < planet->list_pointers.Count()
                                  ? planet->list_pointers[pointerID]
                                  : nullptr;
    if (pointer) {
        pointer->SetState(MissionPointerState::MISSION_COMPLETE, true, true);
        if (pointer->checkMark) {
            pointer->checkMark->SetActive(true);
            // Starts from zero so the mark stays unseen until the tween's steps scale it up.
            pointer->checkMark->GetTransform().localScale = engine::Vector3::Zero();
        }
        if (pointer->go_outline) pointer->go_outline->SetActive(false);
        mPointer_checkMark = pointer;
        if (engine::ParticleSystem* steam = pe_checkMarkSteam.Get()) {
            steam->GetTransform().SetParent(&pointer->GetTransform());
            steam->GetTransform().localPosition = engine::Vector3::Zero();
        }
        tween_checkMarkFX.Start(pointer->currDelay + 0.3f);
        if (SequencesController* sequences = planet->sequencesController.Get()) sequences->OnMissionComplete(pointerID);
    } else {
        // Nothing to mark (a record this map has no slot for): the flow goes on as after a mark.
        mPointer_checkMark = nullptr;
        tween_checkMarkFX.Start(0.3f);
    }
    PlanetScene* current = currPlanet.Get();
    // OnAllMissionsComplete is reached only when no mission is left uncompleted, so an early call
    // cannot trigger it.
    if (!current || current->CheckUncompleteMissions()) return false;
    SequencesController* sequences = current->sequencesController.Get();
    return !(sequences && sequences->OnAllMissionsComplete());
}

// Goes through every unlocked planet, but hiding applies to the current one alone and so does the
// result. False when the current planet is locked or missing.
bool PlanetsSceneController::CheckAndFixMissions(bool needToHideMissions) {
    planetBodies.Ensure();
    bool made = false;
    for (const engine::Ref<PlanetScene>& p : planets) {
        if (!p || !p->unlocked) continue;
        const bool isCurrent = p.Get() == currPlanet.Get();
        const bool r = p->CheckAndFixMissionPointers(isCurrent && needToHideMissions);
        if (isCurrent) made = r;
    }
    return made;
}

// Returns the index of the area-cleared effect picked, or 0 when the list is empty, so 0 does not
// prove that an effect played. The pack is created before the planet is told to rotate to it.
int PlanetsSceneController::StartNewMissionsPackFX() {
    planetBodies.Ensure();
    int chosen = 0;
    if (!pes_areaCleared.empty()) {
        chosen = engine::Random::Range(0, static_cast<int>(pes_areaCleared.size()));
        if (engine::ParticleSystem* fx = pes_areaCleared[static_cast<size_t>(chosen)].Get()) fx->Play(true);
    }
    if (PlanetScene* planet = currPlanet.Get()) {
        planet->CreateNewMissionsPack();
        planet->RotateToNewMissionsPack(1.04f);
    }
    return chosen;
}

// False leaves everything as it was here. After an unlock the locks of all planets are rechecked,
// not just this one's.
bool PlanetsSceneController::OnUnlockPressed() {
    planetBodies.Ensure();
    PlanetScene* planet = currPlanet.Get();
    if (!planet || !planet->OnUnlockPressed()) return false;
    currUnlockedPlanet = planet;
    for (const engine::Ref<PlanetScene>& p : planets)
        if (p) p->CheckLock(false);
    if (MM_Btn_Missions* tab = MM_Btn_Missions::inst.Get()) tab->CheckAndStartNotif();
    return true;
}

PlanetScene* PlanetsSceneController::FindNextPlanetToUnlock() const {
    for (const engine::Ref<PlanetScene>& p : planets)
        if (p && !p->unlocked) return p.Get();
    return nullptr;
}

// Adds up the unlock boxes not yet received and marks them received in the same pass, so the
// caller must hand them out: two planets with 2 and 1 advanced boxes give 3 now and 0 on the next
// call.
void PlanetsSceneController::CheckLackingRewardsForUnlock(int& lackingAdvanced, int& lackingUltra) {
    planetBodies.Ensure();
    lackingAdvanced = lackingUltra = 0;
    for (const engine::Ref<PlanetScene>& p : planets) {
        if (!p || p->planetType == PlanetType::EARTH || !p->unlocked) continue;
        if (PrefsPlanets::CheckPlanetUnlockRewardReceived(p->planetType)) continue;
        const PlanetLock* lock = p->planetLock.Get();
        if (!lock) continue;
        if (lock->lootBoxForUnlock_type == LootBoxType::ADVANCED)
            lackingAdvanced += lock->lootBoxForUnlock_quantity;
        else if (lock->lootBoxForUnlock_type == LootBoxType::ULTRA)
            lackingUltra += lock->lootBoxForUnlock_quantity;
        else
            continue;
        // Reached only for a box that was counted; a planet with another box type leaves through
        // continue and stays unmarked.
        PrefsPlanets::SetPlanetUnlockRewardReceived(p->planetType);
    }
}

// Needs a pointer with a waiting mission of level 2 or higher that is neither weakened nor core
// boosted. Level 1 is refused.
bool PlanetsSceneController::IsCurrPlanetMPointerCanBeWeaken(int pointerID) const {
    const PlanetScene* planet = currPlanet.Get();
    if (!planet || pointerID < 0 || pointerID >= planet->list_pointers.Count()) return false;
    const MissionPointer* p = planet->list_pointers[pointerID];
    if (!p || p->state != MissionPointerState::HAS_MISSION) return false;
    const MissionDescription& md = p->missionDescription;
    return md.missionLevel >= 2 && !md.isWeaken && !md.isCoreBoosted;
}

// Returns whether the mode changed: false when it is already as asked, when the planet is locked,
// or when no mission can be weakened, and then nothing is darkened.
bool PlanetsSceneController::ToggleWeakenSights(bool toggleOn) {
    planetBodies.Ensure();
    if (!toggleOn) {
        if (!weakenMode_toggleOn) return false;
        for (const engine::Ref<engine::ParticleSystem>& sight : pes_weakenSights) {
            if (!sight) continue;
            sight->Stop(true);
            sight->GetGameObject().SetActive(false);
        }
        weakenMode_toggleOn = false;
        ToggleDarken(false);
        return true;
    }
    const PlanetScene* planet = currPlanet.Get();
    if (!planet || !planet->unlocked || weakenMode_toggleOn) return false;
    bool any = false;
    // Sight i belongs to pointer i, and the shorter list sets the limit: with 5 pointers and 3
    // sights, the last two pointers get none.
    for (int i = 0; i < planet->list_pointers.Count() && static_cast<size_t>(i) < pes_weakenSights.size(); ++i) {
        engine::ParticleSystem* sight = pes_weakenSights[static_cast<size_t>(i)].Get();
        if (!sight || !IsCurrPlanetMPointerCanBeWeaken(i)) continue;
        sight->GetGameObject().SetActive(true);
        engine::Transform& t = sight->GetTransform();
        // The local position, rotation and scale are set after the new parent, so that the sight
        // sits exactly on the pointer.
        t.SetParent(&planet->list_pointers[i]->GetTransform());
        t.localPosition = engine::Vector3::Zero();
        t.localRotation = engine::Quaternion::Identity();
        t.localScale = engine::Vector3::One();
        sight->Play(true);
        any = true;
    }
    if (!any) return false;
    weakenMode_toggleOn = true;
    ToggleDarken(true);
    // Has to come after weakenMode_toggleOn is set, since CheckSkipitsIcon returns early outside
    // the mode and the icons would not be matched to the current skipits.
    CheckSkipitsIcon(PrefsCurrencies::skipits > 0);
    return true;
}

// Fading in needs the object active first; fading out leaves it active until the tween's
// onComplete switches it off.
void PlanetsSceneController::ToggleDarken(bool toggleOn) {
    if (toggleOn && sr_darken) sr_darken->GetGameObject().SetActive(true);
    tween_darken.direction = toggleOn ? Tween::Direction::FORWARD : Tween::Direction::BACKWARD;
    tween_darken.Start();
}

// Swaps each sight between its ads icon and its skipits icon, clearing the one that goes so its
// particles do not linger. It also runs on every skipits change, hence the early return while the
// map is off or the mode is not on.
void PlanetsSceneController::CheckSkipitsIcon(bool hasSkipits) {
    showsSkipitsIcon = hasSkipits;
    if (flowChecker.currState == FS::OFF || !weakenMode_toggleOn) return;
    for (size_t i = 0; i < pe_adsIcon.size(); ++i) {
        engine::ParticleSystem* ads = pe_adsIcon[i].Get();
        engine::ParticleSystem* skip = i < pe_skipitsIcon.size() ? pe_skipitsIcon[i].Get() : nullptr;
        engine::ParticleSystem* off = hasSkipits ? ads : skip;
        engine::ParticleSystem* on = hasSkipits ? skip : ads;
        if (off) {
            off->Stop(true);
            off->Clear(true);
        }
        if (on) on->Play(true);
    }
}

// One effect is shared by all pointers and belongs to the last one that switched it on. If A and
// then B switch it on, A switching it off is ignored and B keeps it.
void PlanetsSceneController::ToggleBossPE(MissionPointer* pointer, bool toggleOn) {
    engine::ParticleSystem* fx = pe_bossMissionFX.Get();
    if (toggleOn) {
        mPointer_boss = pointer;
        if (!fx || !pointer) return;
        engine::Transform& t = fx->GetTransform();
        t.SetParent(&pointer->GetTransform());
        t.localPosition = engine::Vector3::Zero();
        t.localRotation = engine::Quaternion::Identity();
        t.localScale = {1.6f, 1.6f, 1.6f};
        fx->Clear(true);
        fx->Play(true);
        return;
    }
    if (mPointer_boss && !mPointer_boss->Equals(pointer)) return;
    mPointer_boss = nullptr;
    if (fx) fx->Stop(true);
}

}  // namespace game
