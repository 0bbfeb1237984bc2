#pragma once
// The planets screen, the single entry and exit of planet missions: it shows and hides the
// planet map, opens a tapped mission's card, starts the mission's fight when the card's Play
// closes it, books the fight's result, and on the way back plays the won mission's check mark
// and medal flight, replaces a used-up pack and runs the planet unlock with its box reward.
#include <functional>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"
#include "game/core/save/LootBoxType.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class AreaClearedFX;
class Income_receivedElement;
class EnemyWeaken_main;
class MissionBtnsWrapper;
class MissionDescription;
class NewEnemyFX;
class NextWorldHintPP;
class PlanetMissionScreen;
class PlanetScene;
class PlanetSwipe;
class PlanetsSceneController;

class PlanetsMenu : public engine::Behaviour {
public:
    // Once, from the game manager's start-up: the map, the card and the buttons set up, hidden.
    void Init();
    void Update() override;

    // From the tab bar; false unless fully hidden.
    bool ShowUp();
    // False unless shown; startMission starts the card's mission once the screen has closed.
    bool HideDown(bool startMission);
    // (Re)enters the screen; full when the menu comes up on the Missions tab after a fight.
    void ToggleOn(bool full);
    bool CanClick() const;

    // ---- the mission flow ----
    void OnMissionClicked(int pointerID);
    // The started planet mission's coin reward after booking its medals; -1 without one.
    int OnMissionComplete();
    // Counts a lost attempt of the started planet mission.
    void OnMissionFail();
    // The started mission's medal reward; -1 without a planet mission.
    int currPPreward() const;
    // With a planet mission started: its medal reward grows by ppAdded, it is remembered as the
    // last completed mission's reward, and the medals go to the player; otherwise nothing.
    void AddPPreward(int ppAdded);
    bool IsBossMission() const;
    bool EnemyWithOwnMusic() const;
    bool LastMissionIsCoreBoosted() const;
    bool LastMissionIsChallenge() const;
    // May open a purchase promotion 0.4 s later; the caller starts it on the tween host.
    static engine::Routine TryToShowIAPpromosCRT();

    // ---- map animations ----
    void CheckLastCompleteMission(bool afterShowUp);
    void OnLastMissionAnimationComplete();
    void OnNewMissionPackAnimationComplete(float delay);
    void OnFlyingLootboxAnimationComplete();
    void MissionsAnimActive_true();
    void ShowUpNextWorldHintPP(bool togglePlanet, int ppBefore);
    void OnScreenTapOrSwipe();
    void AlmostWhiteScreen_Play();
    void OnPlanetUnlockClicked();

    static inline engine::Ref<PlanetsMenu> inst;

    // Scene references.
    engine::Ref<PlanetsSceneController> planetsSceneController;
    engine::Ref<PlanetSwipe> planetSwipe;
    engine::Ref<PlanetMissionScreen> missionScreen;
    engine::Ref<MissionBtnsWrapper> missionBtnsWrapper;
    engine::Ref<NextWorldHintPP> nextWorldHintPP;
    engine::Ref<EnemyWeaken_main> enemyWeaken_main;
    engine::Ref<NewEnemyFX> newEnemyFX;
    engine::Ref<AreaClearedFX> areaClearedFX;
    engine::Ref<engine::GameObject> go_earnedPPfx_collider;
    engine::Ref<engine::GameObject> img_almostWhiteScreen;
    engine::Ref<engine::ParticleSystem> unlockPE;
    engine::AudioClipRef planetUnlock;
    // The rewards popup's elements for unlock boxes: advanced (blue) and ultra (red).
    engine::Ref<Income_receivedElement> incomeLootBoxForUnlock_blue;
    engine::Ref<Income_receivedElement> incomeLootBoxForUnlock_red;
    engine::AnimationCurve curve_showHide1 = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    FlowChecker flowChecker;
    TweenValue tweenShowHide;
    TweenValue tween_almostWhiteScreen;
    // The mission last opened on the card; a pointer's own record.
    MissionDescription* currentMission = nullptr;
    // The planet mission being fought or just ended (missionStarted); none outside planet
    // missions. A fight started elsewhere may set it to a record of its own.
    MissionDescription* startedMission = nullptr;
    int ppRewardToShow = 0;
    bool missionsAnimationActive = false;
    bool needNewMissionsPack = false;
    bool onLastMissionAnimationComplete_ignoreAdditionalActions = false;
    bool somePlanetButtonsAlreadyPressed = false;
    bool checkLackingUnlockRewardsOnStart = true;
    float timeCapacitor_vipPack = 0.0f;
    float wait_tryToShowIAPs = 0.4f;
    float waitNewMissionsPack = 0.4f;
    float wait_missionsAnimActive = 6.0f;
    float wait_planetUnlockRewardsTxt = 2.5f;
    // VIP reward checks made while the screen was up.
    static inline int vipChecks = 0;
    static inline int promoChecks = 0;
    static void ResetStatics() {
        promoChecks = 0;
        vipChecks = 0;
    }

    static constexpr const char* TXT_LOCKED = "先完成上一个";
    static constexpr const char* TXT_NOT_ENOUGH = "Not enough points\nto unlock";
    static constexpr const char* TXT_REWARD = "您的奖励：";

private:
    void PrepareMission();
    void OnShowHideComplete();
    void StartMissionsAnim(int planet, int pointer, int medals);
    PlanetScene* CurrPlanet() const;
    // The scene's map, or the one that made itself known.
    PlanetsSceneController* Map() const;
    // The screen object and its buttons on the interface canvas, together.
    void SetScreenActive(bool on);
    void SetMedalBlocker(bool on);
    engine::Routine NewPackRoutine();
    engine::Routine NewPackAnimCompleteRoutine(float delay);
    engine::Routine MissionsAnimTimeoutRoutine();
    engine::Routine UnlockRewardTextRoutine();
    engine::Routine LackingRewardsRoutine();
    // The kind's element showing "+quantity"; none for a kind without one.
    Income_receivedElement* UnlockRewardElement(LootBoxType type, int quantity) const;
};

}  // namespace game
