// The daily missions table: the authored one is sound and gives every mission its card, and a
// table that would break the saved keys or the week's bar is refused naming the field.
#include "content/meta/DailyContent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "game/meta/DM_MsProgressBar.h"
#include "game/meta/DM_MsReward.h"
#include "game/meta/DM_WeeklyMsRewards.h"
#include "game/meta/DailyMissionsController.h"
#include "support/GameSceneFixture.h"

namespace {

nlohmann::json Authored() {
    std::ifstream in(std::string(VELKARON_CONTENT_DIR) + "/daily.json");
    return nlohmann::json::parse(in);
}

}  // namespace

TEST(DailyContent, EveryMissionGetsItsEntryAndCardAndTheBarItsMilestones) {
    GameSceneFixture game;
    const game::DailyMissionsController& dm = *game::DailyMissionsController::inst;
    ASSERT_EQ(dm.allMissions.Count(), 14);
    std::set<int> ids;
    for (int i = 0; i < 14; ++i) {
        const game::DailyMission& m = *dm.allMissions[i];
        ids.insert(m.id);
        EXPECT_TRUE(m.go_card && m.go_go && m.go_claim && m.go_finish) << m.id;
        EXPECT_NE(m.descriptionRaw.find("{0}"), std::string::npos) << m.id;
        EXPECT_LE(m.amountNeededMin, m.amountNeededMax) << m.id;
    }
    EXPECT_EQ(ids.size(), 14u) << "distinct ids: they name the saved keys";
    EXPECT_EQ(dm.dm_watchRV.descriptionRaw, "Watch {0} videos");
    const game::DM_WeeklyMsRewards& weekly = *dm.weeklyMsRewards;
    EXPECT_EQ(weekly.progressBar->Divisions(), 10);
    ASSERT_EQ(weekly.rewards.size(), 3u);
    EXPECT_EQ(weekly.rewards[2]->stepsToGet, 10);
}

TEST(DailyContent, ATableThatWouldBreakItsKeysOrItsBarIsRefusedNamingTheField) {
    struct Case {
        const char* why;
        void (*damage)(nlohmann::json&);
        const char* named;
    };
    const Case cases[] = {
        {"an id twice", [](nlohmann::json& t) { t["missions"][3]["id"] = 1; }, "missions[3].id"},
        {"a field twice", [](nlohmann::json& t) { t["missions"][5]["field"] = "dm_playPVP"; }, "missions[5].field"},
        {"a mission missing", [](nlohmann::json& t) { t["missions"].erase(13); }, "missions"},
        {"an unknown mission", [](nlohmann::json& t) { t["missions"][0]["field"] = "dm_jump"; }, "missions[0].field"},
        {"a range upside down", [](nlohmann::json& t) { t["missions"][0]["max"] = 1; }, "missions[0].max"},
        {"a step past the bar", [](nlohmann::json& t) { t["milestones"][2]["steps"] = 11; }, "milestones[2].steps"},
        {"more boxes than fly at once", [](nlohmann::json& t) { t["milestones"][0]["quantity"] = 11; },
         "milestones[0].quantity"},
        {"an unknown box", [](nlohmann::json& t) { t["milestones"][0]["box"] = "GOLD"; }, "milestones[0].box"},
        {"a card earning twice", [](nlohmann::json& t) { t["patrol"]["cards"][1]["id"] = "upcard_melee"; },
         "patrol.cards[1].id"},
        {"the coins' own key", [](nlohmann::json& t) { t["patrol"]["cards"][0]["id"] = "golda"; }, "patrol.cards[0].id"},
    };
    std::string error;
    ASSERT_TRUE(content::ParseDailyTable(Authored().dump(), "daily", error)) << error;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        nlohmann::json t = Authored();
        c.damage(t);
        error.clear();
        EXPECT_FALSE(content::ParseDailyTable(t.dump(), "daily", error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    ASSERT_TRUE(content::ParseDailyTable(Authored().dump(), "daily", error));
}
