// The league robot's table: what makes it damaged, the program's refusal of it, and the robot
// built from it.
#include "content/enemies/LeagueRobotContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "content/core/ContentTables.h"
#include "engine/animation/AnimatorController.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {

nlohmann::json ShippedLeagueTable() {
    std::string text;
    EXPECT_TRUE(content::ReadTableFile(std::string(VELKARON_CONTENT_DIR) + "/league_robot.json", text));
    return nlohmann::json::parse(text);
}

}  // namespace

// The robot relies on parameter positions, so names are checked at their indexes. Index 19 is the
// last of the twenty it needs: one inserted or removed anywhere before it shifts bigSwordTease and
// fails the test.
TEST(LeagueRobotContent, TheShippedTableHoldsWhatTheRobotBinds) {
    content::LeagueRobotTable table;
    std::string error;
    ASSERT_TRUE(content::ParseLeagueRobotTable(ShippedLeagueTable().dump(), "t", table, error)) << error;
    EXPECT_GE(table.animator->parameters.size(), 20u);
    EXPECT_EQ(table.animator->parameters[2].name, "right");
    EXPECT_EQ(table.animator->parameters[19].name, "bigSwordTease");
    // Further aim curves are allowed beyond eight, while the armour has to be exactly five parts.
    EXPECT_GE(table.aim.size(), 8u);
    EXPECT_EQ(table.armour.size(), 5u);
}

TEST(LeagueRobotContent, ADamagedTableIsRefusedWithOneLineNamingTheProblem) {
    struct Case {
        std::function<void(nlohmann::json&)> edit;
        const char* fragment;
    };
    // The counts are missed by one: seven aim curves of eight, four armour parts of five. The
    // first case needs the shipped controller to have exactly 20 parameters, because a 21st would
    // still leave enough after the removal.
    const Case cases[] = {
        {[](nlohmann::json& t) { t["animator"]["parameters"].erase(2); }, "fewer than the 20"},
        {[](nlohmann::json& t) {
             while (t["curves"]["aim"].size() > 7) t["curves"]["aim"].erase(0);
         },
         "fewer than 8 curves"},
        {[](nlohmann::json& t) { t["weapons"][0]["kind"] = "Trebuchet"; }, "is not a league weapon kind"},
        {[](nlohmann::json& t) { t["weapons"][1]["type"] = "LASER"; }, "is not a weapon type"},
        {[](nlohmann::json& t) { t["curves"]["skillCoef"] = {0.0, 1.0}; }, "two or more time and value pairs"},
        {[](nlohmann::json& t) { t["armour"].erase(4); }, "is not five parts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fragment);
        nlohmann::json edited = ShippedLeagueTable();
        c.edit(edited);
        content::LeagueRobotTable table;
        std::string error;
        EXPECT_FALSE(content::ParseLeagueRobotTable(edited.dump(), "the league robot table t.json", table, error));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

// A controller short of the robot's parameters stops the program at start-up, not the fight.
TEST(LeagueRobotContent, TheProgramStopsOnAShortController) {
    TempDir dir;
    // The other tables are copied whole, which leaves the short controller as the only reason to
    // stop.
    for (const content::ContentTable& t : content::ContentTableList())
        if (std::string(t.name) != "league_robot.json")
            std::filesystem::copy_file(std::string(VELKARON_CONTENT_DIR) + "/" + t.name, dir.File(t.name));
    nlohmann::json table = ShippedLeagueTable();
    // Each later parameter moves down one place, so what stood at index 3 would now be read as
    // "right".
    table["animator"]["parameters"].erase(2);  // "right", bound by position only
    std::ofstream(dir.File("league_robot.json")) << table.dump(2);
    std::string out;
    EXPECT_EQ(RunGame("--content " + dir.path + " --data " + dir.File("d") + " --frames 1", &out), 1);
    EXPECT_EQ(out.find("velkaron: JSON for the league robot table " + dir.File("league_robot.json")), 0u) << out;
    // The reason is checked as well as the opening, so a different mistake in the same table can't
    // pass for this one.
    EXPECT_NE(out.find("fewer than the 20"), std::string::npos) << out;
    EXPECT_EQ(out.find('\n'), out.size() - 1) << "one line";
}
