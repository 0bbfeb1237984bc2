/*
 * Counts the missions claimed in a week and drives the milestone strip from that count.
 * WeeklyRewardsInitCheckUp and CheckTimer compare the clock with dt_end and call
 * StartNewProgression when the week is over; OnMissionFinished raises the count and passes it to
 * the milestones and the bar. Init comes first and builds the tweens, while faces and bar can wait
 * until PrepareAndShow asks for them through pieces. The milestones hold their own states, which
 * the claim queries read.
 */
#include "game/meta/DM_WeeklyMsRewards.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "game/core/Easing.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/meta/DM_MainButton.h"
#include "game/meta/DM_MsProgressBar.h"
#include "game/meta/DM_MsReward.h"
#include "game/meta/DailyMissionsController.h"

namespace game {

namespace {
using P = PlayerPrefsController;
}  // namespace

// The bar's divisions limit the count. Until the bar exists the planned number stands in for it,
// and with neither the count has no practical limit.
int DM_WeeklyMsRewards::Cap() const {
    if (const DM_MsProgressBar* bar = progressBar.Get()) return bar->Divisions();
    return divisionsToBuild > 0 ? divisionsToBuild : INT_MAX;
}

void DM_WeeklyMsRewards::Init() {
    missionsCompleteCounter = P::DM_WeeklyMissionsComplete_get();
    for (const auto& reward : rewards)
        if (reward) reward->Init();
    pieces.WhenBuilt([this] { SetUpPieces(); });
    tween_showUp = TweenValue(0.47f, [this](float p) {
        for (const auto& reward : rewards)
            if (reward) reward->UpdateShowUp(p);
    }, &Easing::OutQuad::inst);
    // Runs p from 1 to 0, which UpdateShowUp turns into a slide from the strip's origin out to
    // each place.
    tween_showUp.direction = Tween::Direction::BACKWARD;
    // PrepareAndShow hides the milestones; they appear when the delay ends, with their look
    // refreshed at that moment.
    tween_showUp.onStartDelayComplete = [this] {
        for (const auto& reward : rewards) {
            if (!reward) continue;
            reward->GetGameObject().SetActive(true);
            reward->CheckAndPrepare(missionsCompleteCounter);
        }
    };
    // The claim pulse waits for the slide to finish.
    tween_showUp.onComplete = [this] {
        tween_claimScaleFX.direction = Tween::Direction::FORWARD;
        tween_claimScaleFX.Start();
    };
    tween_sandWatch = TweenValue(0.65f, [this](float p) {
        if (rt_sandWatch)
            rt_sandWatch->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, curve_sandwatchRotation.Evaluate(p) * -360.0f});
    });
    tween_sandWatch.looping = Tween::Looping::REPEAT;
    tween_sandWatch.SetDelay(1.2f);
    tween_sandWatch.startState = Tween::State::DELAY;
    tween_claimScaleFX = TweenValue(0.6f, [this](float p) {
        for (const auto& reward : rewards)
            if (reward) reward->OnUpdate_ScaleClaimFX(p);
    }, &Easing::InOutQuad::inst);
    tween_claimScaleFX.looping = Tween::Looping::PING_PONG;
}

void DM_WeeklyMsRewards::SetUpPieces() {
    for (const auto& reward : rewards)
        if (reward) reward->SetUpPieces();
    if (DM_MsProgressBar* bar = progressBar.Get()) bar->Init();
}

void DM_WeeklyMsRewards::Deact() {
    // The sand watch and the claim pulse loop, so they run on until broken here.
    tween_sandWatch.Break();
    tween_claimScaleFX.Break();
    tween_showUp.Break();
    GetGameObject().SetActive(false);
}

void DM_WeeklyMsRewards::WeeklyRewardsInitCheckUp() {
    // A missing or unreadable start time falls through to a new week, just as an expired one does.
    if (const std::optional<engine::DateTime> saved = engine::DateTime::FromTicksText(P::GetTimeTicks_byID(TIME_ID))) {
        dt_start = *saved;
        dt_end = dt_start.AddDays(DaysToRefresh);
        if (engine::DateTime::Now() < dt_end) return;
    }
    StartNewProgression();
}

void DM_WeeklyMsRewards::StartNewProgression() {
    engine::DateTime day = engine::DateTime::Now();
    // Steps back to this week's Monday, so a week first opened on Thursday goes back three days
    // and a Monday none. Starting from the present also skips weeks in which the game was not
    // played.
    while (day.GetDayOfWeek() != engine::DayOfWeek::Monday)
        day = day.AddDays(-1);
    // Ten seconds past midnight, clear of the daily pack's own rollover.
    dt_start = day.Date().AddSeconds(10);
    dt_end = dt_start.AddDays(DaysToRefresh);
    missionsCompleteCounter = 0;
    P::DM_WeeklyMissionsComplete_set(0, true);
    // Milestones go back to AWAITING whatever their state, so a reward reached but not claimed is
    // gone with the old week.
    for (const auto& reward : rewards)
        if (reward) reward->Rearm(false);
    P::SetTimeTicks_byID(TIME_ID, dt_start.TicksText());
}

void DM_WeeklyMsRewards::CheckTimer() {
    if (engine::DateTime::Now() < dt_end) {
        UpdateTimerTxt();
        return;
    }
    StartNewProgression();
    const DailyMissionsController* dm = DailyMissionsController::inst.Get();
    if (dm && dm->IsMenuActive()) PrepareAndShow();
    // The old week's claims are gone, so the badge stays only if something else can be claimed.
    if (DM_MainButton* button = DM_MainButton::inst.Get()) button->CheckStartNotif(false);
}

void DM_WeeklyMsRewards::UpdateTimerTxt() {
    if (!GetGameObject().ActiveInHierarchy() || !text_timer) return;
    const engine::TimeSpan left = dt_end - engine::DateTime::Now();
    // Picks the format that pads to two digits: 2 days, 5 hours, 7 minutes and 9 seconds give "2d
    // 05:07:09", and under a day the first part is dropped.
    auto part = [](int v) { return v <= 9 ? "0%d" : "%d"; };
    char text[sizeof timerText] = {};
    int at = 0;
    if (left.Days() >= 1) at = std::snprintf(text, sizeof text, "%dd ", left.Days());
    at += std::snprintf(text + at, sizeof text - at, part(left.Hours()), left.Hours());
    text[at++] = ':';
    at += std::snprintf(text + at, sizeof text - at, part(left.Minutes()), left.Minutes());
    text[at++] = ':';
    std::snprintf(text + at, sizeof text - at, part(left.Seconds()), left.Seconds());
    if (std::strcmp(text, timerText) == 0) return;
    std::memcpy(timerText, text, sizeof text);
    text_timer->text = timerText;
}

void DM_WeeklyMsRewards::PrepareAndShow() {
    // Has to come first: the milestones' scale and buttons and the bar are set up when the pieces
    // are built.
    pieces.Ensure();
    GetGameObject().SetActive(true);
    // Emptying the stored text makes UpdateTimerTxt write the label even if the countdown reads
    // the same as before. The object must be active by then, or that call returns early.
    timerText[0] = '\0';
    UpdateTimerTxt();
    for (const auto& reward : rewards)
        if (reward) reward->GetGameObject().SetActive(false);
    if (DM_MsProgressBar* bar = progressBar.Get()) {
        bar->Prepare();
        bar->SetProgress(missionsCompleteCounter, false);
    }
    tween_claimScaleFX.Break();
    tween_showUp.Start(0.3f);
    tween_sandWatch.Start();
}

void DM_WeeklyMsRewards::OnMissionFinished() {
    // At the cap the count stands still: with 20 divisions, a 21st mission leaves it at 20.
    if (missionsCompleteCounter < Cap()) ++missionsCompleteCounter;
    P::DM_WeeklyMissionsComplete_set(missionsCompleteCounter, true);
    for (const auto& reward : rewards)
        if (reward) reward->CheckAndPrepare(missionsCompleteCounter);
    if (DM_MsProgressBar* bar = progressBar.Get()) bar->SetProgress(missionsCompleteCounter, true);
}

bool DM_WeeklyMsRewards::CheckClaim() const {
    for (const auto& reward : rewards)
        if (reward && reward->currState == DM_MsReward::State::CLAIM) return true;
    return false;
}

// Gives the first claimable milestone in list order, or null when none is waiting.
engine::RectTransform* DM_WeeklyMsRewards::GetMilestoneToClaimRT() const {
    for (const auto& reward : rewards)
        if (reward && reward->currState == DM_MsReward::State::CLAIM)
            return reward->GetGameObject().GetComponent<engine::RectTransform>();
    return nullptr;
}

}  // namespace game
