#pragma once
// The league tab of the main menu and the keeper of the league's week. It decides whether the
// league is open (enough medals), starts a week on the latest Monday at local midnight and ends
// it seven days later, has the leaderboard recompute the table after league matches and on the
// half-hour, books the milestones the player's place has reached, picks the weekly reward of the
// final place and turns the screen to its claim look once the week is over. Its buttons start
// matchmaking, cancel it, claim the week's result and open the weekly prizes popup.
//
// The screen's parts (leaderboard, matchmaking, popups) are built on first need: a player
// without the medals to open the league never pays for them. The season bookkeeping needs
// them only once the league is open.
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"
#include "game/core/FlowChecker.h"
#include "game/core/TweenValue.h"
#include "game/core/save/PVPscreenMenuState.h"
#include "game/meta/PvpMilestoneReward.h"
#include "game/meta/PvpWeeklyReward.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class MatchmakingScreen;
class PvpAddPointsTarget;
class PvpCongratsMilestone;
class PvpCongratsWeekly_fail;
class PvpCongratsWeekly_ok;
class PvpLeaderboard;
class TournamentDecoFX;
class WeeklyPrizesPopup;

class PVPscreenMenu : public engine::Behaviour {
public:
    using PvpCurrState = PVPscreenMenuState;

    void Update() override;

    // Once, from the game manager's start-up: the saved week, the tweens; the screen hidden.
    void Init();
    bool CanShowUp() const { return flowChecker.currState == FlowChecker::FlowState::OFF; }
    bool CanHideDown() const;
    void ShowUp();
    void HideDown();
    // Once a second from the league tab: the countdown, and the week's end (only in ACTIVE).
    void UpdateTimerAndCheckClaim();
    // The season check: (-1, -1) without a match, (health fraction, -1) after a league win,
    // (minus the enemy's health fraction, -1) after any loss.
    static void CheckTournamentState(float hpPercent_vector, int pointsToAdd);
    // Returns, and clears, the flag that the menu should reopen the league screen.
    static bool CanShowUpAfterBattle();
    // May open a purchase promotion 0.4 s later; the caller starts it on the tween host.
    static engine::Routine TryToShowIAPpromosCRT();
    void PrepareNewTournament(bool afterClaim);
    void CheckMilestoneRewards();
    void CheckWeeklyReward();
    // From the milestone popup: every granted milestone is collected (not flushed).
    void OnMilestoneRewardCollected();
    // From the weekly popups: the week's result is collected (saved and flushed).
    void OnWeeklyRewardCollected();
    // From the matchmaking screen when its roulette stops: the league match has started.
    void OnOpponentChosen();
    void RestartWeeklyPrizesPE();
    void SwitchPos_main(bool apply);
    void Deact();

    void OnPlayClicked();
    void OnCancelClicked();
    void OnClaimClicked();
    void OnWeeklyPrizeClicked();

    static inline engine::Ref<PVPscreenMenu> inst;
    static inline PvpCurrState currState = PvpCurrState::OFF;
    // A league match has been chosen and not yet booked.
    static inline bool pvpBattleStarted = false;
    static inline float currSizeY = -110.0f;
    // Purchase promotions are not in the game yet: the checks that would ask for one are counted.
    static inline int promoChecks = 0;
    static void ResetStatics();

    static constexpr float POS_Y_HIDDEN = -1100.0f;
    static constexpr float SIZE_Y_ADD = -100.0f;

    engine::DeferredPart parts{"the league screen's parts"};  // set up by Init, now or when built
    std::string timeID = "p17";
    engine::DateTime dtEnd;
    bool skipCheckState = false;
    float sizeY_ads = -200.0f;
    float sizeY_noAds_Android = -110.0f;
    std::string timerText_onClaim = "------------";
    std::string timerTextStr;
    int timerFXcharID = 0;
    engine::Color timerColorStd = engine::Color::White();
    float timeCapacitor_vipPack = 0.0f;
    float wait_tryToShowIAPs = 0.4f;
    std::vector<PvpMilestoneReward> milestoneRewards;  // best place first
    std::vector<PvpWeeklyReward> weeklyRewards;        // best place first

    engine::Ref<PvpLeaderboard> pvpLeaderboard;
    engine::Ref<MatchmakingScreen> matchmakingScreen;
    engine::Ref<WeeklyPrizesPopup> weeklyPrizesPopup;
    engine::Ref<PvpCongratsMilestone> congratsMilestone;
    engine::Ref<PvpCongratsWeekly_ok> congratsWeekly_ok;
    engine::Ref<PvpCongratsWeekly_fail> congratsWeekly_fail;
    engine::Ref<PvpAddPointsTarget> pvpAddPointsTarget;
    engine::Ref<engine::GameObject> go_btnPlay;
    engine::Ref<engine::GameObject> go_btnClaim;
    engine::Ref<engine::Button> btn_claim;
    engine::Ref<engine::RectTransform> rt_claim;
    engine::Ref<engine::GameObject> go_btnCancel;
    engine::Ref<engine::Button> btn_cancel;
    engine::Ref<engine::GameObject> go_weeklyPrize;
    engine::Ref<TournamentDecoFX> fx_weeklyPrize;
    engine::Ref<engine::ParticleSystem> pe_weeklyPrize;
    engine::Ref<engine::GameObject> go_timerWrapper;
    engine::Ref<engine::Text> text_timer;
    engine::Ref<engine::GameObject> go_continueToUnlock;
    engine::Ref<engine::Text> text_ppHas;
    engine::Ref<engine::Text> text_ppNeed;
    engine::Ref<engine::Image> img_whiteScreen;
    engine::AnimationCurve curve_whiteScreen;
    float whiteScreen_maxAlpha = 0.85f;
    engine::Ref<engine::RectTransform> rt_innerWrapper;
    engine::Ref<engine::Image> img_bgCollider;
    engine::Color bgColorStd{0.07f, 0.09f, 0.16f, 1.0f};
    engine::Ref<engine::RectTransform> rt_stargazer;
    engine::Ref<engine::RectTransform> rt_wrecker;
    engine::Ref<engine::RectTransform> rt_starHeader;
    engine::Ref<engine::RectTransform> rt_leaderboard;
    FlowChecker flowChecker;

    TweenValue tween_stargazer_wrecker;
    TweenValue tween_starHeader;
    TweenValue tween_showHide;
    TweenValue tween_onShowUpEnd;
    TweenValue tween_showHideLBRD;
    TweenValue tween_whiteScreen;
    TweenValue tween_btnClaimFX;
    TweenValue tween_timerShowUp;
    TweenValue tween_timerFX;

private:
    void CheckState(float hpPercent_vector, int pointsToAdd);
    void InitParts();
    // The latest Monday at 00:00 local time, today when today is Monday.
    static engine::DateTime WeekStart(engine::DateTime now);
    void StartBadge();
    void SetInnerSizeY(float sizeY);
    void ShowLeaderboard(float delay);
    void HideLeaderboard();
    void ShowPlayOrClaim();
    void SetClaimPulse(bool on);
    void OnShowHideStep(float v);
    void OnShowHideComplete();
    void OnTimerFXRepeat();
    void SetTimerText(const std::string& text);
    void StartDecoration();
    void StopDecoration();
    bool LeaderboardScaling() const;
    void TryToShowMilestones();

    static inline bool showUpAfterBattle = false;
    engine::Vector2 stargazerStdPos;
    engine::Vector2 wreckerStdPos;
    float starHeaderDirection = 1.0f;
    bool leaderboardScaleIn = true;
};

}  // namespace game
