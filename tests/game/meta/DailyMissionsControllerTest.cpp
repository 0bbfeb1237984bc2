// The daily packs: the first one ever, the local day that runs from midnight and its rollover,
// the refresh and the get-more with their rules, and the countdown to the next pack.
#include "game/meta/DailyMissionsController.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "tests/game/meta/DailyMissionsFixture.h"

using engine::DateTime;
using game::DailyMission;
using State = game::DailyMission::State;
using P = game::PlayerPrefsController;
using RC = game::MyFirebaseRemoteConfig;

namespace {

// Turns a pack into its ids and keeps their order, so a comparison checks both which missions are
// present and where they stand.
std::vector<int> Ids(const std::vector<DailyMission*>& pack) {
    std::vector<int> out;
    for (const DailyMission* m : pack) out.push_back(m->id);
    return out;
}

// Watched with a ticket: paid at once and always confirmed.
void Watch(game::MyButton& button) {
    // The ticket count is set to one, not raised by one, so repeated calls leave no stock of
    // tickets behind.
    P::skipits = 1;
    button.onDown();
}

// Every current mission claimed.
void ClaimAll(DailyMissionsFixture& f) {
    // Pack() returns a copy of the list, so a claim that changes the current missions cannot
    // disturb this loop.
    for (DailyMission* m : f->Pack()) {
        // Only ACTIVE missions are taken. One already claimable is passed over, so a test that has
        // such a mission must claim it itself.
        if (m->currState != State::ACTIVE) continue;
        // Progress stops at the target, so adding the full amount makes the mission claimable
        // whatever it had before.
        m->AddProgress(m->amountNeeded, false);
        m->OnClaimClicked();
    }
}

}  // namespace

TEST(DailyMissionsController, TheFirstPackEverIsFixedAndTheDayRunsFromMidnight) {
    DailyMissionsFixture f(7);
    f->ShowButton();
    game::DailyMissionsController& dm = *f->dm;
    ASSERT_EQ(Ids(f->Pack()), (std::vector<int>{dm.dm_completeMissions.id, dm.dm_collectMedals.id, dm.dm_breakEnmParts.id}));
    EXPECT_EQ(dm.dm_completeMissions.amountNeeded, 4);
    EXPECT_EQ(dm.dm_collectMedals.amountNeeded, 50);
    EXPECT_EQ(dm.dm_breakEnmParts.amountNeeded, 8);
    // The clock stands at 09:00, yet the day begins at the midnight before and ends at the next
    // one. A pack dealt late in the day therefore lasts less than 24 hours.
    EXPECT_EQ(dm.dt_start, DateTime(2026, 3, 2));
    EXPECT_EQ(dm.dt_end, DateTime(2026, 3, 3));
    // The start of the day is also stored, as ticks in text form, so the next run can tell whether
    // the day has changed.
    EXPECT_EQ(P::GetTimeTicks_byID("dmc_09"), DateTime(2026, 3, 2).TicksText());
    ASSERT_EQ(f.notifications->Entries().size(), 1u);
    EXPECT_EQ(f.notifications->Entries()[0].notification.kind, "new_daily_missions");
    EXPECT_EQ(f.notifications->Entries()[0].notification.fireTime, DateTime(2026, 3, 3, 12, 0, 0))
        << "noon of the next day";
    EXPECT_TRUE(f->button->hasNewUnseenMissionsPack);
}

TEST(DailyMissionsController, NoPackBelowLevelFiveAndAPackOfNothingStillDealsOne) {
    {
        // The inner block destroys this fixture before the next one opens a new store and builds
        // its own scene.
        DailyMissionsFixture f(4);
        f->ShowButton();
        EXPECT_EQ(f->button->flowChecker.currState, game::FlowChecker::FlowState::OFF);
        EXPECT_TRUE(f->Pack().empty());
        EXPECT_EQ(f->dm->dmTimesPreparedEver, 0);
    }
    DailyMissionsFixture f;
    // The first pack ever is fixed and takes no notice of the configured quantity. A count of 1 in
    // the store, read after the restart, leads to the ordinary deal, where a quantity of 0 is
    // raised to 1.
    P::DailyMissins_timesPrepared_set(1, true);  // the first pack was long ago
    f.Restart();
    RC::daily_missions_in_pack_quantity = 0;
    f->ShowButton();
    EXPECT_EQ(f->Pack().size(), 1u);
}

TEST(DailyMissionsController, TheDayRollsOverAtTheNextMidnightAndAMissedDayGivesOnePack) {
    // The clock starts three seconds before midnight and runs with the scene. ShowButton takes 0.5
    // s and the first step 1.5 s, which gives 23:59:59 and one second left on the timer; two more
    // seconds give 00:00:01 of the next day.
    DailyMissionsFixture f(5, DateTime(2026, 3, 2, 23, 59, 57));
    f->ShowButton();
    game::DailyMissionsController& dm = *f->dm;
    ClaimAll(f);
    EXPECT_TRUE(f->button->go_darken->ActiveSelf()) << "all done: the countdown look";
    f->scene.StepSeconds(1.5f);
    EXPECT_EQ(dm.dmTimesPreparedEver, 1);
    EXPECT_EQ(f->button->text_timer->text, "00:00:01");
    f->scene.StepSeconds(2.0f);  // past midnight
    EXPECT_EQ(dm.dmTimesPreparedEver, 2);
    EXPECT_EQ(dm.dt_start, DateTime(2026, 3, 3));
    EXPECT_EQ(f->Pack().size(), 3u);
    // The old pack was wholly claimed, so three active missions prove that it was replaced and not
    // merely kept.
    for (const DailyMission* m : f->Pack()) EXPECT_EQ(m->currState, State::ACTIVE);
    EXPECT_FALSE(f->button->go_darken->ActiveSelf());

    // Three days away: one pack on return, dated that day.
    f.Restart();
    // The clock is moved before ShowButton, because that is what runs the day check. From 3 to 6
    // March three midnights pass, but the counter rises only from 2 to 3.
    DateTime::SetNow(DateTime(2026, 3, 6, 8, 0, 0));
    f->ShowButton();
    EXPECT_EQ(f->dm->dmTimesPreparedEver, 3);
    EXPECT_EQ(f->dm->dt_start, DateTime(2026, 3, 6));
    // A clock set back into the pack's day gives nothing new.
    DateTime::SetNow(DateTime(2026, 3, 6, 1, 0, 0));
    // The time goes back from 08:00 to 01:00 but stays within 6 March, so the restarted game finds
    // its saved day still running.
    f.Restart();
    f->ShowButton();
    EXPECT_EQ(f->dm->dmTimesPreparedEver, 3);
}

TEST(DailyMissionsController, ARefreshReplacesOnlyActiveMissionsAndNeverWithOneJustRemoved) {
    DailyMissionsFixture f;
    f->ShowButton();
    game::DailyMissionsController& dm = *f->dm;
    // Claimable and finished missions keep their places.
    dm.dm_collectMedals.AddProgress(50, false);
    // The pack now holds one mission in each state: place 0 active, place 1 claimable, place 2
    // finished. Only place 0 may change in the rounds below.
    dm.dm_breakEnmParts.AddProgress(8, false);
    dm.dm_breakEnmParts.OnClaimClicked();
    f->OpenWindow();
    // The replacement is drawn at random, so several rounds give a wrong repeat of the removed
    // mission more chances to appear.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const DailyMission* before = dm.missionsCurr[0];
        Watch(*f->refresh);
        EXPECT_TRUE(dm.refreshCooldown->CheckDelay(false)) << "a refresh starts the cooldown";
        // The cooldown is cleared by hand so that the next round's press can start a refresh
        // without waiting it out.
        dm.refreshCooldown->ClearDelayData();
        ASSERT_EQ(dm.missionsCurr.Count(), 3);
        EXPECT_NE(dm.missionsCurr[0], before);
        EXPECT_EQ(dm.missionsCurr[0]->currState, State::ACTIVE);
        EXPECT_EQ(dm.missionsCurr[1], &dm.dm_collectMedals);
        EXPECT_EQ(dm.missionsCurr[2], &dm.dm_breakEnmParts);
        // The newcomer takes over the place of the mission it replaces, in the list and in its
        // sibling id.
        EXPECT_EQ(dm.missionsCurr[0]->siblingID, 0);
    }
    EXPECT_EQ(dm.dmRefreshTimesUsedToday, 6);
}

// With no candidate left the defused mission leaves the pack, so claiming the rest reaches
// all-done and the get-more button.
TEST(DailyMissionsController, ARefreshWithoutCandidatesDropsTheMissionAndAllDoneComes) {
    DailyMissionsFixture f(3);  // below level 5 nothing new is dealt; the pack is set by hand
    game::DailyMissionsController& dm = *f->dm;
    P::level = 5;
    // No mission may enter a pack any more, yet the fixed first pack is still dealt, since it does
    // not ask this gate. The refresh does ask, and finds no candidate.
    for (int i = 0; i < dm.allMissions.Count(); ++i) dm.allMissions[i]->canBeUsed = [] { return false; };
    f->ShowButton();
    // This mission becomes claimable and so survives the refresh. The other two are still active
    // and leave the pack without replacement.
    dm.dm_collectMedals.AddProgress(50, false);
    f->OpenWindow();
    Watch(*f->refresh);
    EXPECT_EQ(Ids(f->Pack()), std::vector<int>{dm.dm_collectMedals.id});
    EXPECT_EQ(dm.dm_completeMissions.currState, State::OFF);
    // A claimable mission still counts as unfinished, so the all-done panel waits for its claim.
    EXPECT_FALSE(dm.go_newMissionsInfo->ActiveSelf());
    dm.dm_collectMedals.OnClaimClicked();
    EXPECT_FALSE(dm.HasUnfinishedMissions());
    EXPECT_TRUE(dm.go_newMissionsInfo->ActiveSelf());
    EXPECT_TRUE(dm.go_getMoreMissions->ActiveSelf());
    EXPECT_FALSE(dm.go_refreshMissions->ActiveSelf());
}

TEST(DailyMissionsController, GetMoreAddsOnTopOnceADay) {
    DailyMissionsFixture f;
    f->ShowButton();
    game::DailyMissionsController& dm = *f->dm;
    f->OpenWindow();
    ClaimAll(f);
    ASSERT_TRUE(dm.go_getMoreMissions->ActiveSelf());
    // The new missions go in front: places 0 to 2 are active and the three finished ones move to
    // places 3 to 5.
    Watch(*f->getMore);
    ASSERT_EQ(dm.missionsCurr.Count(), 6);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dm.missionsCurr[i]->currState, State::ACTIVE) << i;
    for (int i = 3; i < 6; ++i) EXPECT_EQ(dm.missionsCurr[i]->currState, State::FINISH) << i;
    EXPECT_GE(dm.missionsCurr[0]->timesUsed, 1);
    EXPECT_FALSE(dm.go_newMissionsInfo->ActiveSelf());
    // Only the three added missions are still active, so this second call finishes them alone and
    // brings the all-done panel back, this time without the get-more button.
    ClaimAll(f);
    EXPECT_TRUE(dm.go_newMissionsInfo->ActiveSelf());
    EXPECT_FALSE(dm.go_getMoreMissions->ActiveSelf()) << "once a day";
    EXPECT_EQ(P::DM_addTimesUsedToday_get(), 1);
    // The next run the same day finds the day done: the button counts down to the next pack.
    f.Restart();
    // The finished missions and the used get-more are read back from the store, so the dark look
    // must return without any claim in this run.
    f->ShowButton();
    EXPECT_TRUE(f->button->go_darken->ActiveSelf());
    EXPECT_FALSE(f->button->go_txtMissions->ActiveSelf());
}

TEST(DailyMissionsController, TheCountdownToTheNextPackReadsHoursMinutesSeconds) {
    struct Case {
        DateTime now;
        const char* text;
    };
    const Case cases[] = {
        {DateTime(2026, 3, 2, 0, 0, 1), "23:59:59"},
        {DateTime(2026, 3, 2, 18, 56, 51), "05:03:09"},
        {DateTime(2026, 3, 2, 23, 59, 50), "00:00:10"},
    };
    DailyMissionsFixture f;
    f->ShowButton();
    // The pack's day ends at midnight of 3 March, so each text is the time left until then:
    // 24:00:00 less 18:56:51 is 05:03:09.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DateTime::SetNow(c.now);
        // The text is refreshed by a direct call, because the clock is set by hand here and the
        // scene takes no step.
        f->dm->UpdateNewMissionsTimerTxt();
        EXPECT_EQ(f->dm->txt_newMissionsTimer->text, c.text);
    }
}
