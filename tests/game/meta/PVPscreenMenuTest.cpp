// The league's week and its screen on the whole game scene.
#include "game/meta/PVPscreenMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/services/NetworkReachability.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/save/LootBoxType.h"
#include "game/enemies/EnemyController.h"
#include "game/meta/MatchmakingScreen.h"
#include "game/meta/PvpCongratsMilestone.h"
#include "game/meta/PvpCongratsWeekly_fail.h"
#include "game/meta/PvpCongratsWeekly_ok.h"
#include "game/meta/PvpText.h"
#include "game/services/AdsController.h"
#include "game/ui/MM_Btn_PVP.h"
#include "game/ui/OopsMsg.h"
#include "support/LeagueFixture.h"

namespace {

using engine::DateTime;
using game::PlayerPrefsController;
using game::PVPscreenMenu;
using State = game::PVPscreenMenu::PvpCurrState;

// An unset reference reads as hidden, and so does an active object under an inactive parent. A
// check for false therefore does not prove that the object exists.
bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go && go->ActiveInHierarchy();
}

// The start of the week is stored as a decimal string of ticks, so tests compare it as text.
std::string WeekStart() {
    return PlayerPrefsController::GetTimeTicks_byID("p17");
}

// The player's place and points as a redistribution after a win leaves them.
void PutPlayerOn(int place) {
    // Works backwards from place to points: finds the league that holds the place, picks points at
    // the same relative height in that league and lets the board derive the place from them. A
    // place that no league holds leaves everything as it was.
    game::PvpLeaderboard& board = LeagueFixture::board();
    for (size_t id = 0; id < board.leagues.size(); ++id) {
        const game::PvpLeague& league = board.leagues[id];
        if (!league.HoldsPlace(place)) continue;
        // Leagues run from best to worst, so a league's points begin where the next one's end, and
        // the last league begins at 0.
        const int lower = id + 1 == board.leagues.size() ? 0 : board.leagues[id + 1].pointsInLeague_curr_max;
        // Goes from 0 at the league's last place to 1 at its first. With places 11 to 20 and 100
        // to 200 points, place 12 gives 8/9, which becomes 189 points after rounding. The league
        // must span more than one place, since the span is the divisor.
        const double t = static_cast<double>(league.lastPlace - place) / (league.lastPlace - league.firstPlace);
        board.leagueWithPlayer_id = static_cast<int>(id);
        board.pvpPoints = lower + static_cast<int>(t * (league.pointsInLeague_curr_max - lower) + 0.5);
        board.DistributePointsAndPlaces(true);
        // Stored after the redistribution, so the store holds the place the board arrived at and
        // not the one asked for.
        PlayerPrefsController::SetPVPplace(board.pvpPlace, false);
        PlayerPrefsController::SetPVPleagueID(board.leagueWithPlayer_id, false);
        return;
    }
}

}  // namespace

TEST(PVPscreenMenu, TheLeagueOpensAtTheUnlockCountOfMedals) {
    for (const int medals : {99, 100}) {
        SCOPED_TRACE(std::to_string(medals) + " medals");
        LeagueFixture league(LeagueFixture::Wednesday(), false);
        // The medals must be set before the check, which compares them with the unlock count; 99
        // and 100 lie on either side of it.
        PlayerPrefsController::planetPoints = medals;
        PVPscreenMenu::CheckTournamentState(-1.0f, -1);
        ASSERT_TRUE(league.Open());
        PVPscreenMenu& screen = LeagueFixture::screen();
        const bool open = medals >= 100;
        EXPECT_EQ(PVPscreenMenu::currState, open ? State::ACTIVE : State::OFF);
        // The state in memory and the stored one must agree, or a restart would bring back a
        // different state.
        EXPECT_EQ(PlayerPrefsController::GetPVPcurrState(), PVPscreenMenu::currState);
        EXPECT_EQ(Shown(screen.go_continueToUnlock), !open);
        EXPECT_EQ(Shown(screen.go_btnPlay), open);
        EXPECT_FALSE(Shown(screen.go_btnClaim));
        EXPECT_EQ(Shown(screen.go_timerWrapper), open);
        if (!open) {
            EXPECT_EQ(screen.text_ppHas->text, "99");
            EXPECT_EQ(screen.text_ppNeed->text, "100");
        }
    }
}

TEST(PVPscreenMenu, TheWeekStartsOnTheLatestMondayAtMidnight) {
    struct Case {
        DateTime now;
        DateTime start;
        const char* why;
    };
    // 5 January 2026 is a Monday and 11 January the Sunday that closes its week. 1 March is a
    // Sunday too, so its week began six days earlier, on 23 February.
    const Case cases[] = {
        {DateTime(2026, 1, 5, 0, 0, 0), DateTime(2026, 1, 5), "Monday midnight: that Monday"},
        {DateTime(2026, 1, 5, 10, 30, 0), DateTime(2026, 1, 5), "on a Monday: the same day"},
        {DateTime(2026, 1, 11, 23, 59, 0), DateTime(2026, 1, 5), "Sunday night: the Monday before"},
        {DateTime(2026, 3, 1, 12, 0, 0), DateTime(2026, 2, 23), "across a month's end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Building the fixture with the clock at this time is enough to start the week; the screen
        // is never opened here.
        LeagueFixture league(c.now);
        EXPECT_EQ(WeekStart(), std::to_string(c.start.Ticks()));
        // The end is the next Monday at midnight, for example 12 January for a week begun on 5
        // January.
        EXPECT_EQ(LeagueFixture::screen().dtEnd, c.start.AddDays(7));
    }
}

// The reminders go out with the new week; one whose time has already passed is dropped.
TEST(PVPscreenMenu, ANewWeekSchedulesTheLastDayAndTheRestartReminders) {
    struct Case {
        DateTime now;
        bool lastDay;
        const char* why;
    };
    const Case cases[] = {
        {LeagueFixture::Wednesday(), true, "mid-week: both"},
        {DateTime(2026, 1, 11, 13, 0, 0), false, "Sunday afternoon: the last day's time has passed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LeagueFixture league(c.now);
        // For the Sunday case the end is 12 January 00:00. The last-day reminder would be due on
        // 11 January at 12:00, an hour before the clock's 13:00, while the restart reminder is due
        // on 12 January at 12:00 and stays.
        const DateTime end = LeagueFixture::screen().dtEnd;
        // Filtered by icon, so notifications scheduled by other features do not affect the
        // comparison.
        std::vector<std::pair<std::string, DateTime>> scheduled;
        for (const auto& e : engine::Services::GetLocalNotifications()->Entries())
            if (e.notification.smallIcon == "pvp_icon")
                scheduled.emplace_back(e.notification.title, e.notification.fireTime);
        // The vectors are compared in order, so the last-day reminder has to be scheduled before
        // the restart one.
        std::vector<std::pair<std::string, DateTime>> expected;
        if (c.lastDay) expected.emplace_back("Hurry Up!", end.AddHours(-12.0));
        expected.emplace_back("新的PvP冲突开始了！", end.AddHours(12.0));
        EXPECT_EQ(scheduled, expected);
    }
}

// At 23:59 on Sunday a minute is left; at Monday 00:00 the next check closes the week.
TEST(PVPscreenMenu, MondayMidnightEndsTheWeekAtTheNextCheck) {
    LeagueFixture league;
    PVPscreenMenu& screen = LeagueFixture::screen();
    // The clock moves only after the fixture has started the week, so the week's end stays at 12
    // January 00:00.
    DateTime::SetNow(DateTime(2026, 1, 11, 23, 59, 0));
    screen.UpdateTimerAndCheckClaim();
    EXPECT_EQ(screen.timerTextStr, "00:01:00");
    EXPECT_EQ(PVPscreenMenu::currState, State::ACTIVE);

    // The end itself already counts as over: zero seconds left means CLAIM, not one more active
    // check.
    DateTime::SetNow(DateTime(2026, 1, 12, 0, 0, 0));
    PVPscreenMenu::CheckTournamentState(-1.0f, -1);
    EXPECT_EQ(PVPscreenMenu::currState, State::CLAIM);
    EXPECT_EQ(PlayerPrefsController::GetPVPcurrState(), State::CLAIM);
    // The notification is stored and shown on the menu button before the league screen has been
    // opened.
    EXPECT_TRUE(PlayerPrefsController::GetPVPnotificationActive());
    EXPECT_TRUE(Shown(game::MM_Btn_PVP::inst->go_notif));
    ASSERT_TRUE(league.Open());
    EXPECT_TRUE(Shown(screen.go_btnClaim));
    EXPECT_FALSE(Shown(screen.go_btnPlay));
    EXPECT_EQ(screen.text_timer->text, screen.timerText_onClaim);
}

TEST(PVPscreenMenu, TheCountdownReadsDaysThenHoursMinutesAndSeconds) {
    struct Case {
        long long seconds;
        const char* text;
    };
    // From a full day upwards the text drops the seconds without rounding, so 59 s past 07:05
    // still reads 07:05. Exactly 86400 s already uses the day form, and its two spaces keep it as
    // long as the plural. Negative time is held at zero.
    const Case cases[] = {
        {3 * 86400 + 7 * 3600 + 5 * 60 + 59, "3 days 07:05"},
        {86400, "1 day  00:00"},
        {9 * 3600 + 4 * 60 + 30, "09:04:30"},
        {59, "00:00:59"},
        {-5, "00:00:00"},
    };
    // One string serves all the cases, so TimeLeft has to replace what it holds and not append to
    // it.
    std::string text;
    for (const Case& c : cases) {
        game::PvpText::TimeLeft(c.seconds, text);
        EXPECT_EQ(text, c.text) << c.seconds << " s";
    }
}

TEST(PVPscreenMenu, AMatchEndingAfterTheWeeksEndStillCountsBeforeTheClaim) {
    LeagueFixture league;
    const int before = LeagueFixture::board().pvpPoints;
    DateTime::SetNow(LeagueFixture::screen().dtEnd.AddMinutes(5));
    // The argument is scaled by 10000 into points: 0.8 adds 8000 here and 0.3 adds 3000 below. The
    // result is added before the week is closed, so a late match is not lost.
    LeagueFixture::MatchEnds(0.8f);
    EXPECT_EQ(LeagueFixture::board().pvpPoints, before + 8000);
    EXPECT_EQ(PVPscreenMenu::currState, State::CLAIM);
    EXPECT_FALSE(PVPscreenMenu::pvpBattleStarted);
    EXPECT_TRUE(PVPscreenMenu::CanShowUpAfterBattle());
    // A match played on the claim screen's week still adds its points.
    LeagueFixture::MatchEnds(0.3f);
    EXPECT_EQ(LeagueFixture::board().pvpPoints, before + 8000 + 3000);
    EXPECT_EQ(PVPscreenMenu::currState, State::CLAIM);
}

TEST(PVPscreenMenu, AMilestoneReachedWhileTheScreenWasClosedIsPaidOnceOnTheNextOpen) {
    LeagueFixture league;
    PVPscreenMenu& screen = LeagueFixture::screen();
    game::PvpCongratsMilestone& popup = *screen.congratsMilestone;
    PutPlayerOn(30000);  // past the 40000 milestone only
    // With the screen closed, the check only notes the milestone in the popup; the payment waits
    // for the next opening.
    PVPscreenMenu::CheckTournamentState(-1.0f, -1);
    EXPECT_EQ(popup.milestoneTopX, 40000);
    // Read after the check and before the opening, so the 250 coins below can only have been paid
    // by the opening.
    const int coins = PlayerPrefsController::golda;
    ASSERT_TRUE(league.Open());
    // The popup sets both granted amounts back to zero once it has paid them, which makes them the
    // signal to wait for.
    ASSERT_GE(league.game.StepUntil([&] { return popup.grantedMilestoneCoins == 0 && popup.grantedMilestoneCores == 0; }, 3.0), 0.0);
    EXPECT_EQ(PlayerPrefsController::golda, coins + 250);
    EXPECT_EQ(PlayerPrefsController::GetPVPmilestoneRewardState(7), game::PvpMilestoneRewardState::REWARD_COLLECTED);
    // Index 6 is a better milestone that place 30000 does not reach, so it has to stay awaiting.
    EXPECT_EQ(PlayerPrefsController::GetPVPmilestoneRewardState(6), game::PvpMilestoneRewardState::REWARD_AWAITING);

    screen.HideDown();
    // The screen must be fully off first, so that the next Open is a real new show, the moment at
    // which a noted milestone would be paid.
    ASSERT_GE(league.game.StepUntil([&] { return screen.flowChecker.currState == game::FlowChecker::FlowState::OFF; }),
              0.0);
    LeagueFixture::MatchEnds(0.2f);  // the same week: no milestone is reached again
    ASSERT_TRUE(league.Open());
    league.Seconds(2.0f);
    EXPECT_EQ(popup.flowChecker.currState, game::FlowChecker::FlowState::OFF);
    EXPECT_EQ(PlayerPrefsController::golda, coins + 250);
}

// The search once stopped before the last entry, so the worst rewarded band was never paid and
// a table of one entry paid nothing.
TEST(PVPscreenMenu, TheWeeklyRewardIsTheFirstBandHoldingThePlaceTheLastBandIncluded) {
    LeagueFixture league;
    PVPscreenMenu& screen = LeagueFixture::screen();
    // placeFrom is the worst place a band covers. Bands of 1, 3, 10 and 100 therefore cover place
    // 1, places 2 to 3, 4 to 10 and 11 to 100, and the first entry that is not below the place
    // wins.
    const auto reward = [](int placeFrom) {
        game::PvpWeeklyReward r;
        r.placeFrom = placeFrom;
        r.coins = placeFrom;
        return r;
    };
    struct Case {
        std::vector<int> bands;
        int place;
        int paidBand;  // -1: no reward
        const char* why;
    };
    const Case cases[] = {
        {{1, 3, 10, 100}, 7, 10, "place 7: the band of places 4 to 10"},
        {{1, 3, 10, 100}, 1, 1, "first place"},
        {{1, 3, 10, 100}, 50, 100, "the last band pays too"},
        {{1, 3, 10, 100}, 100, 100, "the last band's worst place"},
        {{1, 3, 10, 100}, 101, -1, "past the last band: nothing"},
        {{10}, 5, 10, "a table of one band"},
        {{}, 1, -1, "an empty table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // All cases share one screen. Place 101 comes right after a case that chose band 100, so
        // it also shows that a search without a match clears the earlier choice.
        screen.weeklyRewards.clear();
        for (const int band : c.bands) screen.weeklyRewards.push_back(reward(band));
        LeagueFixture::board().pvpPlace = c.place;
        screen.CheckWeeklyReward();
        const auto& chosen = screen.congratsWeekly_ok->rewardData;
        EXPECT_EQ(chosen ? chosen->placeFrom : -1, c.paidBand);
    }
}

TEST(PVPscreenMenu, WithoutANetworkPlayOnlyRaisesTheToast) {
    LeagueFixture league;
    ASSERT_TRUE(league.Open());
    // Cut only after the screen is open, so the press itself has to notice the missing network.
    engine::NetworkReachability::SetReachable(false);
    PVPscreenMenu& screen = LeagueFixture::screen();
    screen.OnPlayClicked();
    EXPECT_EQ(game::OopsMsg::inst->txt->text, "No Internet\nconnection");
    EXPECT_TRUE(game::OopsMsg::inst->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(screen.matchmakingScreen->isActive);
    EXPECT_TRUE(Shown(screen.go_btnPlay));
}

// A match that ended while the unlock count had risen past the medals once left its flag set, so
// every later fight counted as a league match.
TEST(PVPscreenMenu, AMatchEndingWhileTheLeagueIsLockedCountsForNothingAndMarksNoLaterFight) {
    LeagueFixture league;
    const int points = LeagueFixture::board().pvpPoints;
    // Raised while the league is active, so the player's medals now fall short and the next check
    // locks it.
    game::MyFirebaseRemoteConfig::PVP_feature_unlocked_at_x_medals = 1000;
    LeagueFixture::MatchEnds(0.9f);
    EXPECT_EQ(PVPscreenMenu::currState, State::OFF);
    // The flag must be cleared even though the match counts for nothing.
    EXPECT_FALSE(PVPscreenMenu::pvpBattleStarted);
    EXPECT_FALSE(PVPscreenMenu::CanShowUpAfterBattle());
    EXPECT_EQ(LeagueFixture::board().pvpPoints, points);
    EXPECT_FALSE(PlayerPrefsController::GetPVPnotificationActive());
}

TEST(PVPscreenMenu, ClaimingARewardedWeekPaysItOnceAndTheNextWeekStartsWhenThePopupCloses) {
    struct Case {
        int place;
        int coins, cores, ultra;
        bool rewarded;
        const char* ordinal;
    };
    // Places 2, 12 and 22 cover the ordinal endings: 12 takes "th" although it ends in 2, while 22
    // takes "nd". Place 30000 lies outside the rewarded bands and leads to the other popup.
    const Case cases[] = {
        {2, 7000, 180, 2, true, "2nd place"},
        {12, 3000, 80, 0, true, "12th place"},
        {22, 3000, 80, 0, true, "22nd place"},
        {30000, 0, 0, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("place " + std::to_string(c.place));
        LeagueFixture league;
        PVPscreenMenu& screen = LeagueFixture::screen();
        // Three hours past the end is already inside the following week, so the week started after
        // the claim has a different start.
        DateTime::SetNow(screen.dtEnd.AddHours(3));
        PVPscreenMenu::CheckTournamentState(-1.0f, -1);
        ASSERT_EQ(PVPscreenMenu::currState, State::CLAIM);
        PutPlayerOn(c.place);
        ASSERT_EQ(LeagueFixture::board().pvpPlace, c.place);
        // The week's milestones were paid while it ran.
        for (int i = 0; i < static_cast<int>(screen.milestoneRewards.size()); ++i)
            PlayerPrefsController::SetPVPmilestoneRewardState(i, game::PvpMilestoneRewardState::REWARD_COLLECTED, false);
        // Run again with every milestone collected, so that no milestone payment mixes with the
        // weekly sums checked below.
        screen.CheckMilestoneRewards();
        ASSERT_TRUE(league.Open());
        ASSERT_TRUE(Shown(screen.go_btnClaim));
        const std::string lastWeek = WeekStart();
        const int coins = PlayerPrefsController::golda, cores = PlayerPrefsController::cores;
        const int boxes = PlayerPrefsController::GetLootBoxesOfTypeQuantity(game::LootBoxType::ULTRA);
        screen.OnClaimClicked();
        screen.OnClaimClicked();  // a second press while the first popup opens does nothing
        if (c.rewarded) {
            game::PvpCongratsWeekly_ok& popup = *screen.congratsWeekly_ok;
            // The popup drops its reward data once it has paid, so an empty value means the coins,
            // cores and boxes have been granted.
            ASSERT_GE(league.game.StepUntil([&] { return !popup.rewardData; }, 3.0), 0.0);
            EXPECT_EQ(popup.text_st_place->text, c.ordinal);
            // The state leaves CLAIM in memory and in the store while the popup is still open, so
            // the paid week can no longer be claimed.
            EXPECT_EQ(PVPscreenMenu::currState, State::OFF);
            EXPECT_EQ(PlayerPrefsController::GetPVPcurrState(), State::OFF);
        } else {
            // Without a reward there is no reward data to watch, so the state change itself is
            // awaited.
            ASSERT_GE(league.game.StepUntil([] { return PVPscreenMenu::currState == State::OFF; }, 3.0), 0.0);
            EXPECT_EQ(screen.congratsWeekly_fail->text_place->text, std::to_string(c.place));
        }
        EXPECT_EQ(PlayerPrefsController::golda, coins + c.coins);
        EXPECT_EQ(PlayerPrefsController::cores, cores + c.cores);
        EXPECT_EQ(PlayerPrefsController::GetLootBoxesOfTypeQuantity(game::LootBoxType::ULTRA), boxes + c.ultra);
        // Closed by its own wait, the popup starts the next week.
        ASSERT_GE(league.game.StepUntil([] { return PVPscreenMenu::currState == State::ACTIVE; }, 10.0), 0.0);
        EXPECT_NE(WeekStart(), lastWeek);
        EXPECT_EQ(LeagueFixture::board().pvpPoints, 0);
        EXPECT_TRUE(Shown(screen.go_btnPlay));
        // A further check in the new week must find nothing left to pay.
        PVPscreenMenu::CheckTournamentState(-1.0f, -1);
        league.Seconds(1.0f);
        EXPECT_EQ(PlayerPrefsController::golda, coins + c.coins) << "paid once";
    }
}

TEST(PVPscreenMenu, TheInnerPanelMakesRoomForTheBannerWhileOneShows) {
    LeagueFixture league;
    ASSERT_TRUE(league.Open());
    PVPscreenMenu& screen = LeagueFixture::screen();
    game::AdsController& ads = *game::AdsController::inst;
    const auto height = [&] { return screen.rt_innerWrapper->sizeDelta.y; };
    league.Seconds(0.3f);  // the panel's last stretch after the slide-in
    EXPECT_FLOAT_EQ(height(), screen.sizeY_noAds_Android);
    // Set before ShowBanner, so the call finds banners activated and the panel shrinks to the
    // height for adverts.
    game::PlayerPrefsController::bannerActivated = true;
    ads.ShowBanner();
    EXPECT_FLOAT_EQ(height(), screen.sizeY_ads);
    ads.HideBanner(true);
    EXPECT_FLOAT_EQ(height(), screen.sizeY_noAds_Android);
    // Without adverts the screen keeps its full height whatever the banner's state.
    game::PlayerPrefsController::SetNoAds_permanent();
    ads.ShowBanner();
    // Called directly, so the height is worked out again even if ShowBanner changes nothing once
    // adverts are off; otherwise the old value alone could satisfy the check.
    ads.UpdateSpecifiedPositions();
    EXPECT_FLOAT_EQ(height(), screen.sizeY_noAds_Android);
}
