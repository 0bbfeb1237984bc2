// The week of the milestones: from Monday 00:00:10 local, its count of claimed missions capped
// by the bar, the milestones that the claims reach, the boxes they pay, and the time left.
#include "game/meta/DM_WeeklyMsRewards.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/save/LootBoxType.h"
#include "game/core/save/PlayerPrefsController.h"
#include "tests/game/meta/DailyMissionsFixture.h"

using engine::DateTime;
using game::DM_MsReward;
using MsState = game::DM_MsReward::State;
using P = game::PlayerPrefsController;

TEST(DM_WeeklyMsRewards, TheWeekStartsAtTheLatestMondayTenSecondsPastMidnight) {
    struct Case {
        const char* why;
        DateTime now;
        DateTime start;
    };
    // 2 March 2026 is a Monday. Wednesday goes back two days and Sunday six. The first case shows
    // that the calendar day decides: at 00:00:05 on Monday the start is this Monday's 00:00:10,
    // still ahead, and not that of the week before.
    const Case cases[] = {
        {"Monday, five seconds past midnight: five seconds ahead", DateTime(2026, 3, 2, 0, 0, 5),
         DateTime(2026, 3, 2, 0, 0, 10)},
        {"Monday noon", DateTime(2026, 3, 2, 12, 0, 0), DateTime(2026, 3, 2, 0, 0, 10)},
        {"Wednesday", DateTime(2026, 3, 4, 9, 0, 0), DateTime(2026, 3, 2, 0, 0, 10)},
        {"Sunday night", DateTime(2026, 3, 8, 23, 59, 59), DateTime(2026, 3, 2, 0, 0, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        DailyMissionsFixture f(5, c.now);
        // Showing the button is enough to set up the week and save its start; the window need not
        // be opened.
        f->ShowButton();
        EXPECT_EQ(f->weekly->dt_start, c.start);
        EXPECT_EQ(f->weekly->dt_end, c.start.AddDays(7));
        EXPECT_EQ(P::GetTimeTicks_byID("dmWmsR"), c.start.TicksText());
    }
}

TEST(DM_WeeklyMsRewards, ARunningWeekRollsOverAtMondayTenSecondsPastMidnightNotBefore) {
    DailyMissionsFixture f(5, DateTime(2026, 3, 4, 9, 0, 0));
    f->ShowButton();
    // Fifty medals complete this mission, and claiming it is what raises the week's count to 1.
    f->dm->dm_collectMedals.AddProgress(50, false);
    f->dm->dm_collectMedals.OnClaimClicked();
    ASSERT_EQ(f->weekly->missionsCompleteCounter, 1);
    f->weekly->rewards[0]->currState = MsState::CLAIM;  // claimable, never taken
    // The week that began on 2 March ends on 9 March at 00:00:10, so this moment is already the
    // new Monday but still five seconds inside the old week.
    DateTime::SetNow(DateTime(2026, 3, 9, 0, 0, 5));
    f->weekly->CheckTimer();
    EXPECT_EQ(f->weekly->missionsCompleteCounter, 1) << "midnight is not the week's end";
    // The end belongs to the new week: at exactly 00:00:10 the count is cleared, in memory and in
    // the save, and the start moves on by seven days.
    DateTime::SetNow(DateTime(2026, 3, 9, 0, 0, 10));
    f->weekly->CheckTimer();
    EXPECT_EQ(f->weekly->missionsCompleteCounter, 0);
    EXPECT_EQ(P::DM_WeeklyMissionsComplete_get(), 0);
    EXPECT_EQ(f->weekly->dt_start, DateTime(2026, 3, 9, 0, 0, 10));
    EXPECT_EQ(f->weekly->rewards[0]->currState, MsState::AWAITING) << "a milestone not taken is lost";
    // A clock set back keeps the saved week.
    DateTime::SetNow(DateTime(2026, 3, 3, 9, 0, 0));
    // Restart rebuilds the missions from the save. A start worked out from 3 March would be 2
    // March, so finding 9 March shows that the saved start won over the clock.
    f.Restart();
    f->ShowButton();
    EXPECT_EQ(f->weekly->dt_start, DateTime(2026, 3, 9, 0, 0, 10));
}

TEST(DM_WeeklyMsRewards, TheClaimThatReachesAStepMakesItsMilestoneClaimableAndItPaysItsBoxesOnce) {
    DailyMissionsFixture f;
    f->ShowButton();
    f->OpenWindow();
    game::DM_WeeklyMsRewards& week = *f->weekly;
    // Two claims are put in directly, so the one below brings the count to 3, the step of the
    // first milestone.
    week.missionsCompleteCounter = 2;
    game::DailyMission& medals = f->dm->dm_collectMedals;
    medals.AddProgress(50, false);
    // Switched off by hand, so that the check below sees the claim itself turn the badge on.
    f->button->go_notification->SetActive(false);
    medals.OnClaimClicked();
    DM_MsReward& first = *week.rewards[0];
    EXPECT_EQ(first.currState, MsState::CLAIM);
    // Read straight from the prefs: the state is stored as soon as the milestone becomes claimable
    // and does not wait for the payout.
    EXPECT_EQ(static_cast<MsState>(engine::PlayerPrefs::GetInt("dm26_0", -1)), MsState::CLAIM);
    EXPECT_EQ(week.rewards[1]->currState, MsState::AWAITING);
    EXPECT_TRUE(f->button->go_notification->ActiveSelf()) << "the badge comes on at once";
    EXPECT_TRUE(f->dm->CheckClaim());
    EXPECT_EQ(f->dm->GetMilestoneToClaimRT(), first.GetGameObject().GetComponent<engine::RectTransform>());
    EXPECT_TRUE(first.btn_claim->interactable);

    const int boxes = P::GetLootBoxesOfTypeQuantity(game::LootBoxType::SIMPLE);
    first.OnClaimClicked();
    // The second click must pay nothing. By then the state is GRANTED, and the box count below may
    // have grown by lootBoxesQuantity only once.
    first.OnClaimClicked();
    EXPECT_EQ(first.currState, MsState::GRANTED);
    EXPECT_EQ(P::GetLootBoxesOfTypeQuantity(game::LootBoxType::SIMPLE), boxes + first.lootBoxesQuantity);
    EXPECT_FALSE(first.btn_claim->interactable);
    f.Restart();
    EXPECT_EQ(f->weekly->rewards[0]->currState, MsState::GRANTED) << "the grant is saved";
    // The two claims set by hand and the real one survive together, since claiming the mission
    // saved the whole count.
    EXPECT_EQ(f->weekly->missionsCompleteCounter, 3);
}

TEST(DM_WeeklyMsRewards, TheCountStopsAtTheBarsDivisions) {
    DailyMissionsFixture f;
    f->ShowButton();
    game::DM_WeeklyMsRewards& week = *f->weekly;
    // Thirteen finished missions meet a bar of ten divisions, so the last three add nothing. A
    // full bar has reached every milestone.
    for (int i = 0; i < 13; ++i) week.OnMissionFinished();
    EXPECT_EQ(week.missionsCompleteCounter, 10);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(f->bar->divisions[i]->ActiveSelf()) << i;
    for (const auto& r : week.rewards) EXPECT_EQ(r->currState, MsState::CLAIM);
    // The bar can also go down: a progress of 4 lights divisions 0 to 3 and turns off the rest,
    // which were lit by the full count.
    week.progressBar->SetProgress(4, false);
    EXPECT_TRUE(f->bar->divisions[3]->ActiveSelf());
    EXPECT_FALSE(f->bar->divisions[4]->ActiveSelf());
}

TEST(DM_WeeklyMsRewards, TheTimeLeftCarriesDaysOnlyWhileAWholeOneRemains) {
    struct Case {
        DateTime now;
        const char* text;
    };
    // The week of Monday 2 March 00:00:10 ends on Monday 9 March at 00:00:10.
    const Case cases[] = {
        {DateTime(2026, 3, 6, 18, 57, 1), "2d 05:03:09"},
        {DateTime(2026, 3, 8, 0, 0, 20), "23:59:50"},
        {DateTime(2026, 3, 2, 0, 0, 10), "7d 00:00:00"},
    };
    DailyMissionsFixture f;
    f->ShowButton();
    f->OpenWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DateTime::SetNow(c.now);
        // From 6 March 18:57:01 two whole days lead to 8 March 18:57:01, and 5:03:09 more to the
        // end, hence "2d 05:03:09". On 8 March at 00:00:20 ten seconds of the last day are gone,
        // so the day part disappears. The call only refreshes the text, so the cases may set the
        // clock in any order.
        f->weekly->UpdateTimerTxt();
        EXPECT_EQ(f->weekly->text_timer->text, c.text);
    }
}

TEST(DM_MainButton, TheUnseenPackFlagFallsWhenTheWindowOpensAndNeverRisesWhileItIsOpen) {
    DailyMissionsFixture f;
    f->ShowButton();
    EXPECT_TRUE(f->button->hasNewUnseenMissionsPack);
    EXPECT_TRUE(f->button->go_notification->ActiveSelf());
    f->OpenWindow();
    EXPECT_FALSE(f->button->hasNewUnseenMissionsPack);
    // A cleared flag is stored as -1. The default of 0 differs from it, so a value that was never
    // written would fail here.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("dm28n", 0), -1) << "stored at once";
    f->dm->PrepareNewMissions(true);  // midnight with the window open
    EXPECT_FALSE(f->button->hasNewUnseenMissionsPack);
    f->dm->HideDown(false);
    // Gives the window time to close. The same call that left the flag down while it was open now
    // raises it, so the open window made the difference.
    f->scene.StepSeconds(0.5f);
    f->dm->PrepareNewMissions(true);
    EXPECT_TRUE(f->button->hasNewUnseenMissionsPack);
}
