#pragma once
// The planets screen, entry and exit of planet missions. So far only what the last-battle record asks of the
// started mission.
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "game/core/FlowChecker.h"

namespace game {

class MissionDescription;
class NewEnemyFX;

class PlanetsMenu : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();
    // So far the map only opens and closes at once. False unless fully hidden.
    bool ShowUp();
    // False unless shown; startMission also hides the tab bar.
    bool HideDown(bool startMission);
    // On at once.
    void ToggleOn(bool full);
    // The started planet mission's coin reward after booking it; -1 without a planet mission.
    int OnMissionComplete();
    // Counts a lost attempt of the started planet mission.
    void OnMissionFail();
    bool IsBossMission() const;
    bool EnemyWithOwnMusic() const;
    // May open a purchase promotion 0.4 s later; the caller starts it on the tween host.
    static engine::Routine TryToShowIAPpromosCRT();
    // Taps are taken: so far, while the screen is on and the carousel stands still.
    bool CanClick() const;
    // A tap or swipe on the map's free area; so far nothing else closes.
    void OnScreenTapOrSwipe() {}
    // A planet turned its new pack into view; so far the map has nothing to do then.
    void OnNewMissionPackAnimationComplete(float /*delay*/) {}
    // A sequence's reward box ended its flight; so far the map has nothing to do then.
    void OnFlyingLootboxAnimationComplete() {}
    bool LastMissionIsCoreBoosted() const;
    bool LastMissionIsChallenge() const;

    static inline engine::Ref<PlanetsMenu> inst;
    // The planet mission being fought or just ended; none outside planet missions.
    MissionDescription* startedMission = nullptr;
    bool inited = false;
    engine::Ref<NewEnemyFX> newEnemyFX;
    FlowChecker flowChecker;
    int missionsFailed = 0;
    // The medal reward of the planet mission being played; -1 without one.
    int currPPreward = -1;
    // With a planet mission started: its medal reward grows by ppAdded, it is remembered as the
    // last completed mission's reward, and the medals go to the player; otherwise nothing.
    void AddPPreward(int ppAdded);
    static inline int promoChecks = 0;
    static void ResetStatics() { promoChecks = 0; }
};

}  // namespace game
