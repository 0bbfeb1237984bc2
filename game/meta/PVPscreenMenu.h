#pragma once
// The league screen. So far its saved phase, the flag of a league battle and the bookkeeping
// after a battle that decides whether the menu reopens on the league tab.
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "game/core/FlowChecker.h"
#include "game/meta/PVPscreenMenuState.h"

namespace game {

class PVPscreenMenu : public engine::Behaviour {
public:
    using PvpCurrState = PVPscreenMenuState;

    // Once, from the game manager's start-up.
    void Init();
    // So far the screen only opens and closes at once.
    bool CanShowUp() const { return flowChecker.currState == FlowChecker::FlowState::OFF; }
    bool CanHideDown() const { return flowChecker.currState == FlowChecker::FlowState::ON; }
    void ShowUp();
    void HideDown();
    // The league week's countdown and its claim; no week runs yet, so nothing to refresh.
    void UpdateTimerAndCheckClaim() {}
    // (-1, -1) without a battle, (health fraction, -1) after a league win, (minus the enemy's
    // health fraction, -1) after any loss. Always clears pvpBattleStarted.
    static void CheckTournamentState(float hpPercent_vector, int pointsToAdd);
    // Returns, and clears, the flag that the menu should reopen the league screen.
    static bool CanShowUpAfterBattle();
    // May open a purchase promotion 0.4 s later; the caller starts it on the tween host.
    static engine::Routine TryToShowIAPpromosCRT();

    static inline engine::Ref<PVPscreenMenu> inst;
    // The fight being fought, or just ended, is a league battle.
    static inline bool pvpBattleStarted = false;
    static inline float lastBattleHpPercent = -1.0f;
    static inline int promoChecks = 0;
    static void ResetStatics();
    bool inited = false;
    FlowChecker flowChecker;

private:
    static inline bool showUpAfterBattle = false;
};

}  // namespace game
