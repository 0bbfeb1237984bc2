// The program on a save of level 6 whose day holds a coins mission and whose week two claims,
// played by a script on a set clock: the patrol is moved through its twelve hours and claimed,
// its coins finish the mission, which is claimed and reaches the week's first milestone, whose
// boxes are claimed; a second run of the program finds all of it kept.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DateTime.h"
#include "game/core/save/PlayerPrefsController.h"
#include "support/PromotionsSeen.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

using engine::DateTime;
using engine::PlayerPrefs;
using P = game::PlayerPrefsController;

namespace {

struct Saved {
    int coinsMission = 0, milestone = 0, week = 0, golda = 0, cores = 0, boxes = 0, coinsEarned = -1;
    std::string patrolStart;
};

Saved Read(const std::string& store) {
    EXPECT_TRUE(PlayerPrefs::Open(store));
    Saved s;
    s.coinsMission = PlayerPrefs::GetInt("dm22_8", -1);
    s.milestone = PlayerPrefs::GetInt("dm26_1", -1);
    s.week = PlayerPrefs::GetInt("dm27a", -1);
    s.golda = PlayerPrefs::GetInt("s_id010", -1);
    s.cores = PlayerPrefs::GetInt("s_id011cor", -1);
    s.boxes = PlayerPrefs::GetInt("sid_43505_0", 0);
    s.coinsEarned = PlayerPrefs::GetInt("enm_5042_golda", -1);
    s.patrolStart = P::GetTimeTicks_byID("5");
    PlayerPrefs::Close();
    return s;
}

}  // namespace

TEST(DailySession, AScriptClaimsThePatrolAMissionAndAMilestoneOnASetClockAndARestartKeepsThem) {
    TempDir dir;
    const std::string store = dir.File("prefs.db");
    ASSERT_TRUE(PlayerPrefs::Open(store));
    PlayerPrefs::SetInt(P::LEVEL_KEY, 6);
    PlayerPrefs::SetInt(P::TUTORIAL_IAP, 1);
    PlayerPrefs::SetInt(P::RATE_US_OK, 1);  // rated already: its popup covers no menu
    PlayerPrefs::SetInt("dm_0i", 4);  // past the first pack
    P::SetTimeTicks_byID("dmc_09", DateTime(2026, 3, 2).TicksText());
    PlayerPrefs::SetInt("dm22_8", 1);  // earn coins: ACTIVE, 500 to go
    PlayerPrefs::SetInt("dm24_8", 500);
    PlayerPrefs::SetInt("dm25_8", 1);
    P::SetTimeTicks_byID("dmWmsR", DateTime(2026, 3, 2, 0, 0, 10).TicksText());
    PlayerPrefs::SetInt("dm27a", 2);
    MarkPromotionsSeen();
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();

    const std::string script = dir.File("daily.txt");
    std::ofstream(script) << "3 clock +12h\n"
                             "4 tap PatrolButton\n"
                             "5 tap PatrolClaim\n"
                             "6 tap PatrolBack\n"
                             "10 tap DmMainButton\n"
                             "11 tap DmClaim8\n"
                             "12 tap DmMilestone1\n"
                             "13 tap DmClose\n";
    std::string output;
    ASSERT_EQ(RunGame("--data " + dir.path + " --offline --clock 2026-03-02T09:00:00 --input " + script +
                          " --seconds 15",
                      &output),
              0)
        << output;
    EXPECT_NE(output.find("notification: Patrol Complete! Get your reward! (patrol_complete, due 2026-03-02T21:00:00)"),
              std::string::npos)
        << output;
    const Saved first = Read(store);
    EXPECT_EQ(first.golda, 1000) << "a whole patrol";
    EXPECT_EQ(first.coinsEarned, 0) << "the next patrol starts empty";
    EXPECT_EQ(first.coinsMission, 3) << "the coins finished the mission and it was claimed";
    EXPECT_EQ(first.cores, 20);
    EXPECT_EQ(first.week, 3);
    EXPECT_EQ(first.milestone, 2) << "the week's first milestone granted";
    EXPECT_EQ(first.boxes, 2);
    const std::optional<DateTime> claimed = DateTime::FromTicksText(first.patrolStart);
    ASSERT_TRUE(claimed);
    EXPECT_NEAR((*claimed - DateTime(2026, 3, 2, 21, 0, 5)).TotalSeconds(), 0.0, 0.1) << "restarted at the claim";

    // The next run, an hour later the same day: nothing is dealt again, nothing lost.
    ASSERT_EQ(RunGame("--data " + dir.path + " --offline --clock 2026-03-02T22:00:00 --seconds 4", &output), 0) << output;
    const Saved second = Read(store);
    EXPECT_EQ(second.coinsMission, 3);
    EXPECT_EQ(second.milestone, 2);
    EXPECT_EQ(second.week, 3);
    EXPECT_EQ(second.boxes, 2);
    EXPECT_EQ(second.golda, 1000);
    EXPECT_EQ(second.patrolStart, first.patrolStart);
    EXPECT_EQ(second.coinsEarned, 0) << "the patrol's first hour is not over";
}

// The autopilot on the planets screen claims the patrol once it is over, then the waiting
// mission, then the milestone that claim reached.
TEST(DailySession, TheAutopilotClaimsWhatWaitsOnThePlanetsScreen) {
    TempDir dir;
    const std::string store = dir.File("prefs.db");
    ASSERT_TRUE(PlayerPrefs::Open(store));
    PlayerPrefs::SetInt(P::LEVEL_KEY, 6);
    PlayerPrefs::SetInt(P::TUTORIAL_IAP, 1);
    PlayerPrefs::SetInt("dm_0i", 4);
    P::SetTimeTicks_byID("dmc_09", DateTime(2026, 3, 2).TicksText());
    PlayerPrefs::SetInt("dm22_8", 2);  // earn coins: claimable
    PlayerPrefs::SetInt("dm23_8", 500);
    PlayerPrefs::SetInt("dm24_8", 500);
    P::SetTimeTicks_byID("dmWmsR", DateTime(2026, 3, 2, 0, 0, 10).TicksText());
    PlayerPrefs::SetInt("dm27a", 2);
    P::SetTimeTicks_byID("5", DateTime(2026, 3, 1, 20, 0, 0).TicksText());  // over since 08:00
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    std::string output;
    ASSERT_EQ(RunGame("--data " + dir.path + " --offline --autopilot --clock 2026-03-02T09:00:00 --seconds 12", &output), 0)
        << output;
    const Saved s = Read(store);
    EXPECT_EQ(s.coinsMission, 3);
    EXPECT_EQ(s.milestone, 2);
    EXPECT_EQ(s.boxes, 2);
    EXPECT_GE(s.golda, 1000) << "the patrol's coins";
    const std::optional<DateTime> restarted = DateTime::FromTicksText(s.patrolStart);
    ASSERT_TRUE(restarted);
    EXPECT_GT(*restarted, DateTime(2026, 3, 2, 9, 0, 0)) << "a new patrol since the claim";
}
