#pragma once
// The weekly strip at the top of the daily-missions window: the count of daily missions
// claimed this week on its bar, the milestone rewards along it and the time left in the week.
// A week runs from Monday 00:00:10 local for seven days; a week that passed unseen starts over
// at the latest Monday, and a new week resets the count and every reward, also a claimable
// one not taken. Saved: the count ("dm27a") and the week's start (time id "dmWmsR").
// The count, the week and the milestones' states live on this object and the milestones' own,
// which stand from the start; the rest of the strip (its bar, texts and the milestones' faces)
// may wait for the window's first show.
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TweenValue.h"

namespace game {

class DM_MsProgressBar;
class DM_MsReward;

class DM_WeeklyMsRewards : public engine::Behaviour {
public:
    void Init();
    void Deact();
    // From the day check: the saved week, or a new one when it is missing or over.
    void WeeklyRewardsInitCheckUp();
    void StartNewProgression();
    // Once a second while the main button shows.
    void CheckTimer();
    void UpdateTimerTxt();
    // When the window opens.
    void PrepareAndShow();
    // Each claimed daily mission.
    void OnMissionFinished();
    bool CheckClaim() const;
    engine::RectTransform* GetMilestoneToClaimRT() const;

    static constexpr const char* TIME_ID = "dmWmsR";
    static constexpr int DaysToRefresh = 7;

    // The bar, the texts and the milestones' faces; set up by Init, now or when built.
    engine::DeferredPart pieces{"the daily missions' weekly strip"};
    // The bar's divisions while the bar waits to be built: they cap the count all the same.
    int divisionsToBuild = 0;

    engine::DateTime dt_start;
    engine::DateTime dt_end = engine::DateTime::MaxValue();
    int missionsCompleteCounter = 0;
    std::vector<engine::Ref<DM_MsReward>> rewards;
    engine::Ref<DM_MsProgressBar> progressBar;
    engine::Ref<engine::Text> text_timer;
    engine::Ref<engine::RectTransform> rt_sandWatch;
    // The sand glass's turn over a cycle, 0..1 of a full turn.
    engine::AnimationCurve curve_sandwatchRotation = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    TweenValue tween_showUp;
    TweenValue tween_sandWatch;
    TweenValue tween_claimScaleFX;

private:
    void SetUpPieces();
    int Cap() const;
    char timerText[32] = {};
};

}  // namespace game
