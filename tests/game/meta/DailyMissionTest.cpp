// One daily mission's record: what a report does to it, what its claim pays and counts, which
// targets it draws, what survives a restart and when it may enter a pack.
#include "game/meta/DailyMission.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "tests/game/meta/DailyMissionsFixture.h"

using game::DailyMission;
using State = game::DailyMission::State;
using P = game::PlayerPrefsController;

// Eight parts are needed: the first report gives 5 of 8, the second would give 12 and is cut to 8,
// and the third meets a mission that no longer counts. The stored progress and state are read back
// after that, so they must agree with the object.
TEST(DailyMission, AnOvershootingReportStopsAtTheTargetAndTurnsClaimableOnce) {
    DailyMissionsFixture f;
    f->ShowButton();
    f->OpenWindow();  // the new pack seen: its badge goes
    // The window is closed and given half a second to settle before any report. With the new
    // pack's badge already gone, a badge seen later can only come from the claimable mission.
    f->dm->HideDown(false);
    f->scene.StepSeconds(0.5f);
    DailyMission& parts = f->dm->dm_breakEnmParts;  // the first pack's: 8 parts
    ASSERT_EQ(parts.currState, State::ACTIVE);
    parts.AddProgress(5, true);
    EXPECT_EQ(parts.amountHas, 5);
    EXPECT_FALSE(f->button->go_notification->ActiveSelf());
    parts.AddProgress(7, false);
    EXPECT_EQ(parts.amountHas, 8);
    EXPECT_EQ(parts.currState, State::CLAIM);
    EXPECT_TRUE(f->button->go_notification->ActiveSelf()) << "the claim badge comes up at once";
    parts.AddProgress(3, true);
    EXPECT_EQ(parts.amountHas, 8) << "a claimable mission counts no more";
    // Progress sits under the prefix dm23_ and the state under dm22_, each followed by the
    // mission's id. The fallback of -1 makes a missing key fail instead of passing for a real
    // value.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("dm23_" + std::to_string(parts.id), -1), 8);
    EXPECT_EQ(static_cast<State>(engine::PlayerPrefs::GetInt("dm22_" + std::to_string(parts.id), -1)), State::CLAIM);

    // The balance is copied before two claims in a row. The first claim moves the mission to
    // FINISH, so the second must add neither cores nor a step to the weekly counter.
    const int cores = P::cores;
    parts.OnClaimClicked();
    parts.OnClaimClicked();
    EXPECT_EQ(P::cores, cores + parts.rewardCoresAmount) << "paid once";
    EXPECT_EQ(parts.currState, State::FINISH);
    EXPECT_EQ(f->weekly->missionsCompleteCounter, 1);
}

TEST(DailyMission, AClaimsOwnCoresNeverFeedTheCoresMissionButTheNextCoresDo) {
    DailyMissionsFixture f;
    f->ShowButton();
    DailyMission& cores = f->dm->dm_earnCores;
    // The fixed first pack has no cores mission, so it is armed by hand. A target of 100 is far
    // above the 10 cores counted here, so it stays active throughout.
    cores.Rearm(100);
    DailyMission& medals = f->dm->dm_collectMedals;
    // Fifty medals meet the target exactly and make the mission claimable. Its claim pays cores
    // through the player's balance, and that payment must not show up in the cores mission.
    medals.AddProgress(50, false);
    medals.OnClaimClicked();
    EXPECT_EQ(cores.amountHas, 0);
    // The flag makes a mission skip its next report. If it stayed up after the claim, the 7 cores
    // below would be lost and the count would stay at 0.
    EXPECT_FALSE(cores.ignoreUpcomingProgress) << "nothing is left to swallow a later report";
    P::AddCores(7, false, false);
    EXPECT_EQ(cores.amountHas, 7);
    // A reward of nothing reports nothing: the next cores still count.
    DailyMission& parts = f->dm->dm_breakEnmParts;
    // With a reward of 0 no cores report follows the claim, so a flag raised for it would have
    // nothing to clear it and would eat the next 3 cores. The expected total is 7 + 3 = 10.
    parts.rewardCoresAmount = 0;
    parts.AddProgress(8, false);
    parts.OnClaimClicked();
    P::AddCores(3, false, false);
    EXPECT_EQ(cores.amountHas, 10);
}

TEST(DailyMission, ARandomTargetComesFromTheRangeWithBothEndsReachable) {
    DailyMissionsFixture f;
    DailyMission& m = f->dm->dm_blockHit;
    // A range of three values is small enough that 200 draws should meet each of them, so a bound
    // left out at either end shows up as a missing member of the set.
    m.amountNeededMin = 3;
    m.amountNeededMax = 5;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        m.Rearm(0);
        seen.insert(m.amountNeeded);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    m.Rearm(40);
    EXPECT_EQ(m.amountNeeded, 40) << "a given target bypasses the range";
    // Each Rearm adds one use, whether the target is drawn or given: 200 draws and the one call
    // with 40 make 201.
    EXPECT_EQ(m.timesUsed, 201);
    EXPECT_EQ(m.amountHas, 0);
}

TEST(DailyMission, ItsRecordAndThePacksOrderSurviveARestart) {
    DailyMissionsFixture f;
    f->ShowButton();
    // Two of 4 leaves this mission active, while the next one is taken all the way to FINISH. The
    // restart is thus checked on a half-done record and on a closed one.
    f->dm->dm_completeMissions.AddProgress(2, false);
    f->dm->dm_breakEnmParts.AddProgress(8, false);
    f->dm->dm_breakEnmParts.OnClaimClicked();
    // An order other than the set-up's, as a refresh or a get-more leaves it.
    f->dm->missionsCurr.SwapItems(0, 2);
    // The sibling ids are brought in line with the swapped list before the restart, so the order
    // to be restored differs from the one the first pack was dealt in.
    f->dm->RenewSiblingIDs(true);
    // Ids are kept rather than pointers, because Restart destroys the controller together with its
    // missions.
    const std::vector<int> order = {f->dm->missionsCurr[0]->id, f->dm->missionsCurr[1]->id, f->dm->missionsCurr[2]->id};
    f.Restart();
    // This reference is taken after the restart, since one taken earlier would point into the
    // destroyed controller.
    DailyMission& complete = f->dm->dm_completeMissions;
    EXPECT_EQ(complete.currState, State::ACTIVE);
    EXPECT_EQ(complete.amountHas, 2);
    EXPECT_EQ(complete.amountNeeded, 4);
    EXPECT_EQ(complete.timesUsed, 1);
    EXPECT_EQ(f->dm->dm_breakEnmParts.currState, State::FINISH);
    // ShowButton, which runs the day check, has not been called yet in this run. The report still
    // has to land on the restored count: 2 + 1 = 3.
    complete.AddProgress(1, false);
    EXPECT_EQ(complete.amountHas, 3) << "it counts before the day is checked";
    f->ShowButton();
    ASSERT_EQ(f->dm->missionsCurr.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f->dm->missionsCurr[i]->id, order[i]) << i;
    EXPECT_EQ(f->dm->dmTimesPreparedEver, 1) << "the same day: no new pack";
}

TEST(DailyMission, EachMayEnterAPackOnlyPastItsGate) {
    DailyMissionsFixture f;
    game::DailyMissionsController& dm = *f->dm;
    // The fixture has no inventory tab, so one is built here and made the current instance. The
    // test opens and shuts the upgrade missions through this button's interactable flag.
    engine::GameObject& tabObject = f->scene.Object("Inventory");
    tabObject.AddComponent<engine::RectTransform>();
    auto& tab = tabObject.AddComponent<game::MM_Btn_Inventory>();
    tab.button = tabObject.AddComponent<engine::Button>();
    game::MM_Btn_Inventory::inst = tab;
    struct Case {
        const char* why;
        int level;
        bool inventory;
        bool league;
        // The missions expected to be shut; each mission not listed is expected to be open.
        std::vector<DailyMission*> shut;
    };
    const std::vector<DailyMission*> planet = {&dm.dm_completeMissions, &dm.dm_fightBoss, &dm.dm_collectMedals};
    const std::vector<DailyMission*> upgrades = {&dm.dm_upgradeWeapon, &dm.dm_upgradeArmour, &dm.dm_upgradeShield};
    // Each row opens one more gate, so the shut list shrinks from 9 to 7, 4, 1 and 0. A mission
    // that no row lists must be usable from level 1 on.
    const Case cases[] = {
        {"level 1, nothing open", 1, false, false,
         {&dm.dm_completeMissions, &dm.dm_fightBoss, &dm.dm_collectMedals, &dm.dm_openBoxes, &dm.dm_watchRV,
          &dm.dm_playPVP, &dm.dm_upgradeWeapon, &dm.dm_upgradeArmour, &dm.dm_upgradeShield}},
        {"level 2: boxes and videos", 2, false, false,
         {&dm.dm_completeMissions, &dm.dm_fightBoss, &dm.dm_collectMedals, &dm.dm_playPVP, &dm.dm_upgradeWeapon,
          &dm.dm_upgradeArmour, &dm.dm_upgradeShield}},
        {"level 3: the planets", 3, false, false,
         {&dm.dm_playPVP, &dm.dm_upgradeWeapon, &dm.dm_upgradeArmour, &dm.dm_upgradeShield}},
        {"the inventory tab enabled", 3, true, false, {&dm.dm_playPVP}},
        {"the league on", 3, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        P::level = c.level;
        tab.button->interactable = c.inventory;
        P::SetPVPcurrState(c.league ? game::PVPscreenMenuState::ACTIVE : game::PVPscreenMenuState::OFF, false);
        // The loop covers the whole mission list and not just the shut ones, so a gate that is too
        // strict fails as well as one that is too loose.
        for (int i = 0; i < dm.allMissions.Count(); ++i) {
            DailyMission* m = dm.allMissions[i];
            const bool shut = std::find(c.shut.begin(), c.shut.end(), m) != c.shut.end();
            EXPECT_EQ(m->canBeUsed(), !shut) << "mission " << m->id;
        }
    }
}

// A refresh video's report is swallowed and no other: one that fails or is not confirmed leaves
// no flag behind, so the player's next video counts.
TEST(DailyMission, ARefreshVideoSwallowsOnlyItsOwnReport) {
    struct Case {
        const char* why;
        bool available;
        int tickets;  // a ticket pays at once and is always confirmed
        bool refreshed;
    };
    const Case cases[] = {
        {"no video to show", false, 0, false},
        {"closed before it counts", true, 0, false},
        {"watched: the refresh's own video", true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case gets its own fixture and with it a new store, so no ticket, cooldown or flag
        // passes from one case to the next.
        DailyMissionsFixture f;
        f->ShowButton();
        game::DailyMissionsController& dm = *f->dm;
        DailyMission& videos = dm.dm_watchRV;
        // The video mission is not in the fixed first pack, so it is armed and added by hand. It
        // then counts as a current active mission at the moment of the refresh.
        videos.Rearm(10);
        dm.missionsCurr.Add(&videos);
        f->OpenWindow();
        auto* adverts = engine::Services::GetLocalAdverts();
        adverts->rewardedAvailable = c.available;
        // A length of zero closes the video at once. In the second case there is a video but no
        // ticket, so it ends unconfirmed and the refresh must not happen.
        adverts->rewardedSeconds = 0.0;
        P::skipits = c.tickets;
        const int prepared = dm.dmTimesPreparedEver;
        f->refresh->onDown();
        EXPECT_EQ(dm.dmTimesPreparedEver, prepared + (c.refreshed ? 1 : 0));
        // The flag has to be down in all three cases: used up by the refresh's own report, or
        // never left up when the video failed.
        EXPECT_FALSE(videos.ignoreUpcomingProgress);
        EXPECT_EQ(videos.amountHas, 0) << "the refresh's own video does not count";
        // The player's own next video, paid with a ticket, counts.
        if (c.refreshed) videos.Rearm(10);
        // A ticket is set again for each case, whatever the refresh did with the earlier one, so
        // this video is confirmed and a count of 0 can only mean a swallowed report.
        P::skipits = 1;
        f->ads->ShowRewardedAd([&] { f->ads->CheckRvReallyWatched("RV_free_boxes"); });
        EXPECT_EQ(videos.amountHas, 1);
    }
}
