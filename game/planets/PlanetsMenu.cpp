/*
 * Drives the planets map from opening to a started mission, and on return through the reward
 * animations. ShowUp and HideDown start tweenShowHide, and OnShowHideComplete settles the state
 * and hands a started mission to GSt_prepare. A click sets currentMission, PrepareMission copies
 * it to startedMission, and the result calls work on that. Back on the map,
 * CheckLastCompleteMission plays the reward, and a chain of routines brings a new pack if one is
 * needed. Meanwhile missionsAnimationActive and the medal blocker make CanClick refuse input.
 */
#include "game/planets/PlanetsMenu.h"

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/battle/Background.h"
#include "game/battle/BackgroundController.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/MainCamera.h"
#include "game/battle/MissionDescription.h"
#include "game/battle/PlayerController.h"
#include "game/battle/RewardsToShow.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TweenController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/meta/DM_MainButton.h"
#include "game/meta/DailyMissionsController.h"
#include "game/meta/PatrolScreen.h"
#include "game/meta/Patrol_MainButton.h"
#include "game/planets/AreaClearedFX.h"
#include "game/planets/CoreBoostedLvlController.h"
#include "game/planets/EnemyWeaken_main.h"
#include "game/planets/MissionBtnsWrapper.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/NewEnemyFX.h"
#include "game/planets/NextWorldHintPP.h"
#include "game/planets/PlanetLock.h"
#include "game/planets/PlanetMissionScreen.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetSwipe.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/services/IAP_AdClaimBtn.h"
#include "game/planets/SequencesController.h"
#include "game/ui/EarnedMedalsEffect.h"
#include "game/ui/FlyingLootboxes3DController.h"
#include "game/ui/Income.h"
#include "game/ui/Income_receivedElement.h"
#include "game/ui/LootBoxStocks.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/OopsMsg.h"
#include "game/ui/TutorialController.h"
#include "game/services/IAP_Controller.h"
#include "game/services/StarterPack_Promo.h"
#include "game/services/VipPack.h"

namespace game {

namespace {
using FS = FlowChecker::FlowState;

// Routines run on TweenController and not on this object, which is switched off when the map
// hides. Without a host the routine is dropped.
void StartOnTweens(engine::Routine routine) {
    if (TweenController* host = TweenController::inst.Get()) host->StartRoutine(std::move(routine));
}

// The unlock boxes the player has just been shown fly to the loot-box tab.
void FlyBoxes(LootBoxType type, int quantity) {
    if (FlyingLootboxes3DController* boxes = FlyingLootboxes3DController::inst.Get())
        boxes->EngageLootboxes(nullptr, true, type, quantity);
}
}  // namespace

void PlanetsMenu::Init() {
    inst = this;
    flowChecker = FlowChecker();
    if (PlanetSwipe* swipe = planetSwipe.Get()) swipe->Init();
    // A reference that is already set is kept; the singleton just fills an empty one. The same
    // holds for the hint and the weaken panel below.
    if (!planetsSceneController) planetsSceneController = PlanetsSceneController::inst;
    if (PlanetsSceneController* map = Map()) map->Init();
    if (PlanetMissionScreen* card = missionScreen.Get()) card->Init();
    if (!nextWorldHintPP) nextWorldHintPP = NextWorldHintPP::inst;
    if (NextWorldHintPP* hint = nextWorldHintPP.Get()) hint->Init();
    // The tween has no value callback and serves as a timer: what matters is its completion, which
    // switches the white image off.
    tween_almostWhiteScreen = TweenValue(0.7f, nullptr);
    tween_almostWhiteScreen.onComplete = [this] {
        if (img_almostWhiteScreen) img_almostWhiteScreen->SetActive(false);
    };
    if (img_almostWhiteScreen) img_almostWhiteScreen->SetActive(false);
    if (MissionBtnsWrapper* buttons = missionBtnsWrapper.Get()) buttons->Init();
    // Also a timer. ShowUp and HideDown set its length before each start, so this value is a
    // default.
    tweenShowHide = TweenValue(0.48f, nullptr);
    tweenShowHide.onComplete = [this] { OnShowHideComplete(); };
    for (const engine::Ref<Income_receivedElement>& element : {incomeLootBoxForUnlock_blue, incomeLootBoxForUnlock_red}) {
        if (!element) continue;
        element->playSoundAction = [] {
            if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayCoinsSplashSound(0.8f);
        };
        element->GetGameObject().SetActive(false);
    }
    // Init ends with no animation running, the blocker off and the screen inactive, which matches
    // the fresh flow state.
    missionsAnimationActive = false;
    SetMedalBlocker(false);
    if (NewEnemyFX* banner = newEnemyFX.Get()) banner->Init();
    if (AreaClearedFX* banner = areaClearedFX.Get()) banner->Init();
    if (!enemyWeaken_main) enemyWeaken_main = EnemyWeaken_main::inst;
    if (EnemyWeaken_main* weaken = enemyWeaken_main.Get()) weaken->Init();
    SetScreenActive(false);
}

void PlanetsMenu::Update() {
    // Opening and closing count as shown here, so the buttons keep following their places during
    // both.
    if (flowChecker.currState == FS::OFF) return;
    timeCapacitor_vipPack += engine::Time::DeltaTime();
    // The pack is offered once per 10 seconds of shown time. ToggleOn sets the timer to zero, so
    // reopening the map starts a full wait.
    if (timeCapacitor_vipPack >= 10.0f) {
        timeCapacitor_vipPack = 0.0f;
        ++vipChecks;
        if (VipPack* vip = VipPack::inst.Get()) vip->TryToShowUp(true, false, false);
    }
    if (MissionBtnsWrapper* buttons = missionBtnsWrapper.Get()) buttons->UpdatePos();
}

// Prefers the assigned controller to the singleton. The result can be null, and callers have to
// test it.
PlanetsSceneController* PlanetsMenu::Map() const {
    return planetsSceneController ? planetsSceneController.Get() : PlanetsSceneController::inst.Get();
}

PlanetScene* PlanetsMenu::CurrPlanet() const {
    const PlanetsSceneController* map = Map();
    return map ? map->currPlanet.Get() : nullptr;
}

void PlanetsMenu::SetScreenActive(bool on) {
    GetGameObject().SetActive(on);
    // The map's buttons lie on the interface canvas, not under this object: a pack's animation
    // that ends on its timer after the map gave way to another tab would otherwise lay them,
    // invisible, over that tab's own buttons.
    if (MissionBtnsWrapper* buttons = missionBtnsWrapper.Get()) buttons->GetGameObject().SetActive(on);
}

void PlanetsMenu::SetMedalBlocker(bool on) {
    if (go_earnedPPfx_collider) go_earnedPPfx_collider->SetActive(on);
}

// ---- showing and hiding ----

bool PlanetsMenu::ShowUp() {
    // Opens from OFF alone; during a transition the call changes nothing and returns false.
    if (flowChecker.currState != FS::OFF) return false;
    flowChecker.currState = FS::FLOW_TO_ON;
    if (PlanetsSceneController* map = Map()) map->ShowPlanets(false);
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
    // Must come before the tween starts, because ToggleOn breaks tweenShowHide.
    ToggleOn(false);
    tweenShowHide.SetTime(0.56f);
    tweenShowHide.Start();
    return true;
}

// With `full` the map opens at once: this method then sets ON, shows the swipe area and checks the
// last mission itself. Otherwise OnShowHideComplete does these steps when the tween ends.
void PlanetsMenu::ToggleOn(bool full) {
    tweenShowHide.Break();
    if (PlayerController* player = PlayerController::inst.Get()) player->CalculateHealthArmorParams();
    somePlanetButtonsAlreadyPressed = false;
    onLastMissionAnimationComplete_ignoreAdditionalActions = false;
    SetScreenActive(true);
    if (full) {
        flowChecker.currState = FS::ON;
        if (PlanetsSceneController* map = Map()) map->ShowPlanets(true);
        if (PlanetSwipe* swipe = planetSwipe.Get()) swipe->ShowUp();
        CheckLastCompleteMission(false);
    }
    if (EnemyWeaken_main* weaken = enemyWeaken_main.Get()) weaken->ShowUp(0.7f);
    if (img_almostWhiteScreen) img_almostWhiteScreen->SetActive(false);
    // OnShowHideComplete starts a battle whenever startedMission is set, so a mission already
    // played must not linger. currentMission is kept, since CheckLastCompleteMission reads it to
    // find the pointer that was won.
    startedMission = nullptr;
    timeCapacitor_vipPack = 0.0f;
    if (MissionBtnsWrapper* buttons = missionBtnsWrapper.Get()) {
        buttons->Deact();
        buttons->PreparePlanetButtons();
    }
    if (Patrol_MainButton* patrol = Patrol_MainButton::inst.Get()) patrol->ShowUp(0.0f);
    if (DM_MainButton* daily = DM_MainButton::inst.Get()) daily->ShowUp();
    if (IAP_AdClaimBtn* claim = IAP_AdClaimBtn::inst.Get()) claim->ShowUp(0.0f);
    if (checkLackingUnlockRewardsOnStart) {
        // Cleared before the routine begins, so reopening the map during its wait does not start a
        // second one.
        checkLackingUnlockRewardsOnStart = false;
        StartOnTweens(LackingRewardsRoutine());
    }
}

bool PlanetsMenu::HideDown(bool startMission) {
    if (flowChecker.currState != FS::ON) return false;
    // PrepareMission dereferences currentMission, so a mission start without one is refused before
    // anything is hidden.
    if (startMission && !currentMission) return false;
    flowChecker.currState = FS::FLOW_TO_OFF;
    if (TutorialController* tutorial = TutorialController::inst.Get()) tutorial->StopPlanetMissionTutorial(startMission);
    if (NextWorldHintPP* hint = nextWorldHintPP.Get()) hint->HideDown(true);
    if (PlanetSwipe* swipe = planetSwipe.Get()) swipe->HideDown();
    if (PlanetMissionScreen* card = missionScreen.Get()) card->HideDown();
    if (EnemyWeaken_main* weaken = enemyWeaken_main.Get()) weaken->HideDown();
    if (PatrolScreen* patrol = PatrolScreen::inst.Get()) patrol->HideDown();
    if (Patrol_MainButton* patrol = Patrol_MainButton::inst.Get()) patrol->HideDown();
    if (DM_MainButton* daily = DM_MainButton::inst.Get()) daily->HideDown();
    if (IAP_AdClaimBtn* claim = IAP_AdClaimBtn::inst.Get()) claim->HideDown();
    tweenShowHide.SetTime(0.4f);
    if (startMission) {
        // Sets startedMission before the tween starts; its completion reads that to tell a mission
        // start from a plain change of tab.
        PrepareMission();
        if (MainCamera* camera = MainCamera::inst.Get()) camera->GoPrepare(0.55f);
        tweenShowHide.SetTime(0.56f);
        if (NewMainMenu* menu = NewMainMenu::inst.Get()) menu->HideDown();
    }
    tweenShowHide.Start();
    missionsAnimationActive = false;
    if (StarterPack_Promo* promo = StarterPack_Promo::inst.Get()) promo->TryToHideDown();
    if (VipPack* vip = VipPack::inst.Get()) vip->TryToHideDown();
    return true;
}

// The flow state tells which way the tween was going. In any state other than the two transitions
// the call does nothing.
void PlanetsMenu::OnShowHideComplete() {
    if (flowChecker.currState == FS::FLOW_TO_ON) {
        flowChecker.currState = FS::ON;
        if (PlanetSwipe* swipe = planetSwipe.Get()) swipe->ShowUp();
        CheckLastCompleteMission(true);
        return;
    }
    if (flowChecker.currState != FS::FLOW_TO_OFF) return;
    flowChecker.currState = FS::OFF;
    if (PlanetsSceneController* map = Map()) map->HidePlanets();
    tween_almostWhiteScreen.Break();
    if (img_almostWhiteScreen) img_almostWhiteScreen->SetActive(false);
    if (MissionBtnsWrapper* buttons = missionBtnsWrapper.Get()) buttons->Deact();
    if (EnemyWeaken_main* weaken = enemyWeaken_main.Get()) weaken->Deact();
    SetScreenActive(false);
    // Comes last, when the map is hidden and the screen inactive. startedMission stays set for the
    // battle's result calls.
    if (startedMission) GSt_prepare::inst->OnPlayButtonPressed();
}

// The single gate for input, also asked by PlanetSwipe::Accepts. Both this screen and the map must
// be fully ON, and no pack, weaken, sequence or medal animation may be in progress. A missing
// blocker object counts as not blocking.
bool PlanetsMenu::CanClick() const {
    const PlanetsSceneController* map = Map();
    if (flowChecker.currState != FS::ON || !map || map->flowChecker.currState != FS::ON) return false;
    if (missionsAnimationActive) return false;
    if (const MissionBtnsWrapper* buttons = missionBtnsWrapper.Get(); buttons && buttons->weakenAnimationActive)
        return false;
    const PlanetScene* planet = map->currPlanet.Get();
    if (planet && planet->sequencesController && !planet->sequencesController->CanClick()) return false;
    return !(go_earnedPPfx_collider && go_earnedPPfx_collider->ActiveSelf());
}

// ---- the mission flow ----

void PlanetsMenu::OnMissionClicked(int pointerID) {
    // The checks run from the general to the particular: the screen, the planet and index, the
    // pack's rotation, then the pointer. A locked mission answers with a sound, an animation and a
    // toast instead of its card.
    if (!CanClick()) return;
    PlanetScene* planet = CurrPlanet();
    if (!planet || pointerID < 0 || pointerID >= planet->list_pointers.Count()) return;
    if (planet->NewMissionsRotationActive()) return;  // the pack is still turning into view
    MissionPointer* pointer = planet->list_pointers[pointerID];
    if (!pointer || pointer->state != MissionPointerState::HAS_MISSION) return;
    if (pointer->IsLocked()) {
        if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
        pointer->MissionLockedAnim();
        if (OopsMsg* toast = OopsMsg::inst.Get()) toast->ShowUp(TXT_LOCKED, 0.0f, -650.0f);
        return;
    }
    PlanetMissionScreen* card = missionScreen.Get();
    if (!card || !card->PrepareAndShow(&pointer->missionDescription, pointer->targetPoint.Get())) return;
    // Set only after the card has agreed to open, so a refusal leaves the earlier choice in place.
    // It points at the description inside the pointer, which the generator later rewrites in
    // place, and is no copy.
    currentMission = &pointer->missionDescription;
    if (NextWorldHintPP* hint = nextWorldHintPP.Get()) hint->HideDown(true);
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
    somePlanetButtonsAlreadyPressed = true;
    if (TutorialController* tutorial = TutorialController::inst.Get()) tutorial->OnMissionPointerClick();
}

// Needs a non-null currentMission, which HideDown has checked. From here on the results go to
// startedMission.
void PlanetsMenu::PrepareMission() {
    startedMission = currentMission;
    MissionDescription& mission = *currentMission;
    if (CoreBoostedLvlController* boosted = CoreBoostedLvlController::inst.Get())
        boosted->OnPlanetMissionStarted(mission);
    if (EnemyController* director = EnemyController::inst.Get()) director->PrepareForPlanetMission(mission);
    const Background* bg = mission.background.Get();
    // A mission without a background stores its own planet with index 0, so a pair is stored in
    // either case.
    PlayerPrefsController::SetPlanetBGselected(bg ? bg->tupleID.first : mission.missionPlanet,
                                               bg ? bg->tupleID.second : 0);
    if (BackgroundController* backgrounds = BackgroundController::inst.Get()) {
        const PlanetsSceneController* map = Map();
        backgrounds->SetCurrBackground(map ? map->GetCurrentBG() : nullptr);
        backgrounds->PrepareCurrBackground(false);
    }
}

// Returns the coins won, or -1 when no map mission was started. The medals are credited here at
// once, and what the map shows later is just the animation.
int PlanetsMenu::OnMissionComplete() {
    if (!startedMission) return -1;
    MissionDescription& mission = *startedMission;
    if (DailyMissionsController* dm = DailyMissionsController::inst.Get()) dm->dm_completeMissions.AddProgress(1, false);
    if (CoreBoostedLvlController* boosted = CoreBoostedLvlController::inst.Get())
        boosted->OnPlanetMissionComplete(mission);
    // The reward is remembered twice: in memory for the coming return to the map, and in the
    // preferences in case the game closes before that.
    ppRewardToShow = mission.planetPointsReward;
    PlayerPrefsController::SetLastCompleteMission_PPreward(mission.missionPlanet, mission.PointerID(),
                                                           mission.planetPointsReward, false);
    PlayerPrefsController::AddPlanetPoints(mission.planetPointsReward);
    return mission.coinsReward;
}

void PlanetsMenu::OnMissionFail() {
    // Counts against the started mission; without one the failure is ignored.
    if (startedMission) startedMission->AddAttempt();
}

int PlanetsMenu::currPPreward() const {
    // -1 means that no map mission is running, which differs from a reward of 0.
    return startedMission ? startedMission->planetPointsReward : -1;
}

void PlanetsMenu::AddPPreward(int ppAdded) {
    if (!startedMission) return;
    // The pending reward is replaced by the new total, but just the difference is credited. With
    // 10 won and 5 added, the map will show 15, and AddPlanetPoints gets 5 because the 10 were
    // paid in OnMissionComplete.
    startedMission->planetPointsReward += ppAdded;
    ppRewardToShow = startedMission->planetPointsReward;
    PlayerPrefsController::SetLastCompleteMission_PPreward(startedMission->missionPlanet,
                                                           startedMission->PointerID(),
                                                           startedMission->planetPointsReward, false);
    PlayerPrefsController::AddPlanetPoints(ppAdded);
}

bool PlanetsMenu::IsBossMission() const {
    // A challenge is never a boss mission, whoever fights in it; the list is tested first because
    // such a mission leaves `enemy` null.
    return startedMission && startedMission->challengeEnemies.empty() && startedMission->enemy &&
           startedMission->enemy->enemyType == EnemyType::BOSS;
}

bool PlanetsMenu::EnemyWithOwnMusic() const {
    // The same rule as in IsBossMission: challenges are ruled out before the single enemy is
    // looked at.
    if (!startedMission || !startedMission->challengeEnemies.empty() || !startedMission->enemy) return false;
    const EnemyController* director = EnemyController::inst.Get();
    return director && director->IsRidodev(startedMission->enemy.Get());
}

bool PlanetsMenu::LastMissionIsCoreBoosted() const {
    return startedMission && startedMission->isCoreBoosted;
}

bool PlanetsMenu::LastMissionIsChallenge() const {
    return startedMission && !startedMission->challengeEnemies.empty();
}

engine::Routine PlanetsMenu::TryToShowIAPpromosCRT() {
    co_await engine::WaitSeconds{0.4f};
    const PlanetsMenu* menu = inst.Get();
    // ToggleOn clears this flag, and opening a mission card or unlocking a planet sets it. A
    // player who acted within the 0.4 seconds is not interrupted by a promotion.
    if (menu && menu->somePlanetButtonsAlreadyPressed) co_return;
    const DailyMissionsController* daily = DailyMissionsController::inst.Get();
    const TutorialController* tutorial = TutorialController::inst.Get();
    if ((daily && daily->IsMenuActive()) || (tutorial && tutorial->InMenuTutorialActive)) co_return;
    ++promoChecks;
    if (IAP_Controller* shop = IAP_Controller::inst.Get()) shop->TryToShowPromo();
}

// ---- back on the map ----

void PlanetsMenu::StartMissionsAnim(int planet, int pointer, int medals) {
    // Input is closed before the effects begin, and OnLastMissionAnimationComplete opens it again.
    MissionsAnimActive_true();
    SetMedalBlocker(true);
    PlanetsSceneController* map = Map();
    // The map's answer is kept for OnLastMissionAnimationComplete, which either finishes or goes
    // on to a new pack.
    needNewMissionsPack = map && map->CheckStartLastCompleteMissionFX(planet, pointer);
    // The medals are already in the balance, so they are taken off to get the starting value: 120
    // points with 15 just won start the count at 105.
    const int ppBefore = PlayerPrefsController::planetPoints - medals;
    ShowUpNextWorldHintPP(!needNewMissionsPack, ppBefore);
    if (EarnedMedalsEffect* medalsFx = EarnedMedalsEffect::inst.Get()) medalsFx->Play(ppBefore, medals, nullptr);
    // Without this the next opening of the map would play the same reward again.
    ppRewardToShow = 0;
    RewardsToShow::CheckRewardsToShow(0.8f);
}

// Looks for a reward in memory first, then for one saved by an earlier session, and with neither
// has the map check its missions. Each call takes just one of the three ways.
void PlanetsMenu::CheckLastCompleteMission(bool afterShowUp) {
    if (ppRewardToShow > 0) {
        PlayerPrefsController::ClearLastCompleteMission_PPreward();
        const MissionDescription* won = currentMission;
        const MissionPointer* pointer = won ? won->missionPointer.Get() : nullptr;
        // -1 stands for an unknown planet or pointer. The medals are still shown in that case.
        StartMissionsAnim(won ? static_cast<int>(won->missionPlanet) : -1, pointer ? pointer->pointerID : -1,
                          ppRewardToShow);
        return;
    }
    const auto [planet, pointer, medals] = PlayerPrefsController::GetLastCompleteMission_PPreward();
    // The saved entry counts only when the medals are above 0 and both indices are valid.
    if (medals > 0 && planet >= 0 && pointer >= 0) {
        StartMissionsAnim(planet, pointer, medals);
        return;
    }
    PlanetsSceneController* map = Map();
    missionsAnimationActive = map && map->CheckAndFixMissions(afterShowUp);
    // Called although the flag is already true, because it also starts the timeout.
    if (missionsAnimationActive) MissionsAnimActive_true();
    SetMedalBlocker(missionsAnimationActive);
    ShowUpNextWorldHintPP(!missionsAnimationActive, -1);
    RewardsToShow::CheckRewardsToShow(0.0f);
    // While an animation runs the tutorial waits; NewPackAnimCompleteRoutine asks for it again at
    // the end of the new pack.
    if (!missionsAnimationActive)
        if (TutorialController* tutorial = TutorialController::inst.Get()) tutorial->CheckStartPlanetMissionTutorial();
}

// Can run twice for one won mission. If a new pack is needed, the first pass starts it and leaves
// input closed; after the pack's animation NewPackAnimCompleteRoutine clears the flag and calls
// again, and that second pass opens the input.
void PlanetsMenu::OnLastMissionAnimationComplete() {
    if (needNewMissionsPack) {
        StartOnTweens(NewPackRoutine());
        return;
    }
    missionsAnimationActive = false;
    SetMedalBlocker(false);
    // Set when the pack was replaced after a loot-box flight, in which case the carousel does not
    // move on to the next locked planet.
    if (onLastMissionAnimationComplete_ignoreAdditionalActions) return;
    NextWorldHintPP* hint = nextWorldHintPP.Get();
    if (hint && hint->CanShowNextLockedPlanet()) StartOnTweens(hint->WaitAndToggleToLockedPlanetCRT());
}

engine::Routine PlanetsMenu::NewPackRoutine() {
    co_await engine::WaitSeconds{waitNewMissionsPack};
    // The menu is fetched again after the wait instead of using a stored `this`, which may not
    // have outlived it.
    PlanetsMenu* menu = inst.Get();
    PlanetsSceneController* map = menu ? menu->Map() : nullptr;
    if (!map) co_return;
    // The effect returns the colour it chose, and the banner is given the same one.
    const int colorID = map->StartNewMissionsPackFX();
    if (AreaClearedFX* banner = menu->areaClearedFX.Get()) banner->Play(colorID);
}

void PlanetsMenu::OnNewMissionPackAnimationComplete(float delay) {
    StartOnTweens(NewPackAnimCompleteRoutine(delay));
}

engine::Routine PlanetsMenu::NewPackAnimCompleteRoutine(float delay) {
    co_await engine::WaitSeconds{delay};
    PlanetsMenu* menu = inst.Get();
    if (!menu) co_return;
    // Must be cleared before the call below, which would otherwise start yet another pack.
    menu->needNewMissionsPack = false;
    menu->OnLastMissionAnimationComplete();
    // The buttons were laid out for the old pack, so they are prepared again for the new missions.
    if (MissionBtnsWrapper* buttons = menu->missionBtnsWrapper.Get()) buttons->PreparePlanetButtons();
    if (TutorialController* tutorial = TutorialController::inst.Get()) tutorial->CheckStartPlanetMissionTutorial();
}

void PlanetsMenu::OnFlyingLootboxAnimationComplete() {
    PlanetScene* planet = CurrPlanet();
    // Missions are still left on this planet, so no new pack is due: the sequence is asked to hide
    // and input opens again.
    if (planet && planet->CheckUncompleteMissions()) {
        if (SequencesController* sequences = planet->sequencesController.Get()) sequences->TryToHideDown();
        missionsAnimationActive = false;
        SetMedalBlocker(false);
        return;
    }
    // From here the course is the same as after a won mission, except that the final step toward a
    // locked planet is left out.
    onLastMissionAnimationComplete_ignoreAdditionalActions = true;
    MissionsAnimActive_true();
    SetMedalBlocker(true);
    needNewMissionsPack = true;
    StartOnTweens(NewPackRoutine());
}

// Use this to begin an animation instead of setting the flag by hand, as it also starts the
// 6-second timeout.
void PlanetsMenu::MissionsAnimActive_true() {
    missionsAnimationActive = true;
    StartOnTweens(MissionsAnimTimeoutRoutine());
}

engine::Routine PlanetsMenu::MissionsAnimTimeoutRoutine() {
    co_await engine::WaitSeconds{6.0f};
    // Whatever happened meanwhile: the map never stays locked for good.
    if (PlanetsMenu* menu = inst.Get()) menu->missionsAnimationActive = false;
}

void PlanetsMenu::ShowUpNextWorldHintPP(bool togglePlanet, int ppBefore) {
    NextWorldHintPP* hint = nextWorldHintPP.Get();
    // A pack's animation ends on its timer: the map may have given way to another tab, whose
    // screen the panel would then cover.
    if (!hint || flowChecker.currState == FS::OFF || flowChecker.currState == FS::FLOW_TO_OFF) return;
    const PlanetsSceneController* map = Map();
    // Callers pass -1 for ppBefore when no reward is being counted. The planet to unlock may be
    // null, for instance when there is no map.
    hint->ShowUp(map ? map->FindNextPlanetToUnlock() : nullptr, togglePlanet, ppBefore);
}

// PlanetSwipe calls this after turning the carousel, so the buttons and the hint are prepared for
// the planet now in front.
void PlanetsMenu::OnScreenTapOrSwipe() {
    if (EnemyWeaken_main* weaken = enemyWeaken_main.Get()) weaken->ToggleTapToSelectMode(false, false);
    if (PlanetMissionScreen* card = missionScreen.Get()) card->HideDown();
    ShowUpNextWorldHintPP(false, -1);
    if (MissionBtnsWrapper* buttons = missionBtnsWrapper.Get()) buttons->PreparePlanetButtons();
    if (TutorialController* tutorial = TutorialController::inst.Get()) tutorial->StopPlanetMissionTutorial(false);
}

void PlanetsMenu::AlmostWhiteScreen_Play() {
    // The image is made visible first; the tween's completion hides it after 0.7 seconds.
    if (img_almostWhiteScreen) img_almostWhiteScreen->SetActive(true);
    tween_almostWhiteScreen.Start();
}

// ---- unlocking ----

Income_receivedElement* PlanetsMenu::UnlockRewardElement(LootBoxType type, int quantity) const {
    // Only ULTRA and ADVANCED have an element; any other type yields null. The last branch creates
    // a temporary, so the whole expression does too, and binding it to a const reference keeps it
    // alive until the method returns.
    const engine::Ref<Income_receivedElement>& ref = type == LootBoxType::ULTRA      ? incomeLootBoxForUnlock_red
                                                     : type == LootBoxType::ADVANCED ? incomeLootBoxForUnlock_blue
                                                                                     : engine::Ref<Income_receivedElement>();
    Income_receivedElement* element = ref.Get();
    if (!element) return nullptr;
    if (auto* label = element->GetGameObject().GetComponentInChildren<engine::Text>(true))
        label->text = "+" + std::to_string(quantity);
    return element;
}

void PlanetsMenu::OnPlanetUnlockClicked() {
    if (!CanClick()) return;
    // The planet opened, its boxes and the mark that they were paid: one save, or none.
    const engine::PlayerPrefs::SaveBatch batch;
    PlanetsSceneController* map = Map();
    // The map decides whether the planet can be opened. On a refusal nothing is granted, and the
    // player gets a toast and a click.
    if (!map || !map->OnUnlockPressed()) {
        if (OopsMsg* toast = OopsMsg::inst.Get()) toast->ShowUp(TXT_NOT_ENOUGH, 0.0f, -520.0f);
        if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayButtonClick();
        return;
    }
    if (engine::ParticleSystem* pe = unlockPE.Get()) pe->Play(true);
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlaySoundFX(planetUnlock, 1.0f, static_cast<uint8_t>(1));
    if (MissionBtnsWrapper* buttons = missionBtnsWrapper.Get()) buttons->PreparePlanetButtons();
    MissionsAnimActive_true();
    SetMedalBlocker(true);
    // Asked after the unlock, so that the search runs with this planet already open.
    if (NextWorldHintPP* hint = nextWorldHintPP.Get()) hint->OnPlanetUnlocked(map->FindNextPlanetToUnlock());
    somePlanetButtonsAlreadyPressed = true;
    PlanetScene* planet = map->currPlanet.Get();
    const PlanetLock* lock = planet ? planet->planetLock.Get() : nullptr;
    // A planet without a lock falls back to SIMPLE and 0, which the condition below rejects, so no
    // boxes are given.
    const LootBoxType type = lock ? lock->lootBoxForUnlock_type : LootBoxType::SIMPLE;
    const int quantity = lock ? lock->lootBoxForUnlock_quantity : 0;
    if ((type == LootBoxType::ADVANCED || type == LootBoxType::ULTRA) && quantity > 0) {
        // The boxes enter the stock before the popup appears, so receiving them does not depend on
        // the popup being closed.
        LootBoxStocks::Add(type, quantity, true);
        Income* income = Income::inst.Get();
        if (Income_receivedElement* element = UnlockRewardElement(type, quantity); element && income) {
            income->PrepareAndShow_var2(element, -120.0f, 20.0f, 3.0f, 180.0f, 2.5f);
            // Runs when the popup closes, long after this method has returned, hence the copies of
            // type and quantity.
            income->OnHideDown = [type, quantity] { FlyBoxes(type, quantity); };
        } else {
            FlyBoxes(type, quantity);  // no popup to wait for
        }
    }
    // Set even when the planet gave no boxes, so that the planet counts as settled.
    if (planet) PlayerPrefsController::SetPlanetUnlockRewardReceived(planet->planetType);
    StartOnTweens(UnlockRewardTextRoutine());
}

engine::Routine PlanetsMenu::UnlockRewardTextRoutine() {
    // The wait gives the unlock effects time before the toast. Nothing of the menu is used
    // afterwards, so it need not be fetched again.
    co_await engine::WaitSeconds{2.5f};
    if (OopsMsg* toast = OopsMsg::inst.Get()) toast->ShowUp(TXT_REWARD, 2.3f, -490.0f);
}

// Makes up for unlock rewards that were not paid when their planet opened. The totals for both box
// types are gathered first, then stored, then shown in a single popup.
engine::Routine PlanetsMenu::LackingRewardsRoutine() {
    co_await engine::WaitSeconds{3.0f};
    PlanetsMenu* menu = inst.Get();
    PlanetsSceneController* map = menu ? menu->Map() : nullptr;
    if (!map) co_return;
    int advanced = 0;
    int ultra = 0;
    {
        // The marks and the boxes they stand for land together.
        const engine::PlayerPrefs::SaveBatch batch;
        // Fills both totals through its reference parameters; they start at 0, which means nothing
        // is owed.
        map->CheckLackingRewardsForUnlock(advanced, ultra);
        if (advanced > 0) LootBoxStocks::Add(LootBoxType::ADVANCED, advanced, true);
        if (ultra > 0) LootBoxStocks::Add(LootBoxType::ULTRA, ultra, true);
    }
    // With nothing owed the routine ends without a popup or toast. The batch has closed by now, so
    // the display below is not part of the save.
    if (advanced <= 0 && ultra <= 0) co_return;
    // Holds one or two entries, or none if the scene lacks the elements; the boxes then fly
    // without a popup.
    std::vector<Income_receivedElement*> elements;
    if (advanced > 0)
        if (Income_receivedElement* blue = menu->UnlockRewardElement(LootBoxType::ADVANCED, advanced))
            elements.push_back(blue);
    if (ultra > 0)
        if (Income_receivedElement* red = menu->UnlockRewardElement(LootBoxType::ULTRA, ultra)) elements.push_back(red);
    // Two types fly in one joint call. The last branch may assume ultra above 0, because the case
    // with both at 0 has already returned.
    std::function<void()> fly;
    if (advanced > 0 && ultra > 0)
        fly = [advanced, ultra] {
            if (FlyingLootboxes3DController* boxes = FlyingLootboxes3DController::inst.Get())
                boxes->EngageLootboxes(nullptr, true, {{LootBoxType::ADVANCED, advanced}, {LootBoxType::ULTRA, ultra}});
        };
    else if (advanced > 0)
        fly = [advanced] { FlyBoxes(LootBoxType::ADVANCED, advanced); };
    else
        fly = [ultra] { FlyBoxes(LootBoxType::ULTRA, ultra); };
    Income* income = Income::inst.Get();
    if (income && !elements.empty()) {
        income->PrepareAndShow_var2(elements, -120.0f, 40.0f, 3.0f, 180.0f, 0.35f);
        // The flight waits for the popup to close. The function owns copies of the totals, so it
        // can outlive this routine.
        income->OnHideDown = std::move(fly);
    } else {
        fly();  // no popup to wait for
    }
    if (OopsMsg* toast = OopsMsg::inst.Get()) toast->ShowUp(TXT_REWARD, 2.3f, -490.0f);
}

}  // namespace game
