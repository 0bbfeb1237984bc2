// The league's table, content/data/league.json: as authored, and refused whole when damaged.
#include "content/meta/LeagueTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/meta/FakeNames.h"
#include "support/GameSceneFixture.h"

namespace {

// Reads the file afresh on every call, so a caller may damage its copy without touching what the
// next caller gets. A file that can't be opened makes the parse throw, which fails the test.
nlohmann::json BuiltIn() {
    std::ifstream in(std::string(VELKARON_CONTENT_DIR) + "/league.json");
    return nlohmann::json::parse(in);
}

}  // namespace

TEST(LeagueTable, TheNicknamesAre517DistinctHandlesEndingInTenUnnamedAccounts) {
    const content::LeagueTable& t = content::ReadLeagueTable();
    ASSERT_EQ(t.nicknames.size(), 517u);
    // The set drops repeats, so one name listed twice would leave 516 here.
    EXPECT_EQ(std::set<std::string>(t.nicknames.begin(), t.nicknames.end()).size(), 517u);
    // regex_match must cover the whole name, so this bounds the length to 3 to 18 characters as
    // well as the signs allowed.
    const std::regex handle(R"([A-Za-z0-9 #$'()\-.<>@_]{3,18})");
    const std::regex unnamed(R"(player#[0-9]{6,7})");
    int spaced = 0;
    for (size_t i = 0; i < t.nicknames.size(); ++i) {
        const std::string& name = t.nicknames[i];
        EXPECT_TRUE(std::regex_match(name, handle)) << name;
        // Checked both ways: places 507 to 516, the last ten, must be unnamed accounts, and no
        // earlier name may look like one.
        EXPECT_EQ(std::regex_match(name, unnamed), i >= 507) << name;
        spaced += name.find(' ') != std::string::npos;
    }
    EXPECT_EQ(spaced, 70);

    // After start-up the shared list lies over the table, in its order.
    GameSceneFixture game;
    // The count is asserted first because the loop below indexes up to 516.
    ASSERT_EQ(game::FakeNames::nicknames.Count(), 517);
    for (int i = 0; i < 517; ++i) ASSERT_EQ(game::FakeNames::nicknames[i], t.nicknames[static_cast<size_t>(i)]);
    // Only the list is shuffled, yet the table's first entry is compared with the list's. A list
    // holding its own copy would almost surely differ there after the shuffle.
    game::FakeNames::nicknames.Shuffle();
    EXPECT_EQ(game::FakeNames::nicknames[0], game::FakeNames::_nicknames[0]) << "the list shuffles the table itself";
}

TEST(LeagueTable, ADamagedTableIsRefusedWithOneLineNamingItsFault) {
    struct Case {
        const char* why;
        // The damage edits the parsed table in place. The cases' generic lambdas take it as
        // nlohmann::json&, so the change reaches the caller's copy.
        std::function<void(nlohmann::json&)> damage;
        // Text the error line must contain: the list at fault for most cases, or the single
        // value's own key, as with coins and boxes.
        const char* field;
    };
    // Each case breaks one rule and leaves the rest as authored. First places 12 and 9 lie on
    // either side of the right one: the first leaves a gap after the league before, the second
    // runs back into it. The long name has 22 characters against a limit of 18.
    const Case cases[] = {
        {"a gap between two leagues", [](auto& t) { t["leagues"][2]["firstPlace"] = 12; }, "leagues"},
        {"two leagues overlapping", [](auto& t) { t["leagues"][2]["firstPlace"] = 9; }, "leagues"},
        {"a first league other than places 1 to 3", [](auto& t) { t["leagues"][0]["lastPlace"] = 4; }, "leagues"},
        {"a single league", [](auto& t) { t["leagues"] = nlohmann::json::array({t["leagues"][0]}); }, "leagues"},
        {"a bottom league that the week's end can miss", [](auto& t) { t["leagues"].back()["firstPlace"] = 49500; },
         "leagues"},
        {"a league ending before it starts", [](auto& t) { t["leagues"][1]["lastPlace"] = 4; }, "leagues"},
        {"a weekly reward of simple boxes", [](auto& t) { t["weeklyRewards"][3]["boxKind"] = "SIMPLE"; }, "weeklyRewards"},
        {"a weekly reward of an unknown box", [](auto& t) { t["weeklyRewards"][3]["boxKind"] = "GOLDEN"; }, "weeklyRewards"},
        {"weekly rewards out of order", [](auto& t) { std::swap(t["weeklyRewards"][1], t["weeklyRewards"][2]); },
         "weeklyRewards"},
        {"milestones out of order", [](auto& t) { t["milestoneRewards"][3]["placeFrom"] = 5; }, "milestoneRewards"},
        {"negative coins", [](auto& t) { t["milestoneRewards"][0]["coins"] = -5; }, "coins"},
        {"eleven boxes", [](auto& t) { t["weeklyRewards"][0]["boxes"] = 11; }, "boxes"},
        {"a name twice", [](auto& t) { t["nicknames"][4] = t["nicknames"][9]; }, "nicknames"},
        {"a name too long", [](auto& t) { t["nicknames"][4] = "A_name_far_too_long_19"; }, "nicknames"},
        {"a name with a sign no tag uses", [](auto& t) { t["nicknames"][4] = "Bolt*Fury"; }, "nicknames"},
        {"fewer names than rows", [](auto& t) { t["nicknames"] = nlohmann::json::array({"Abc", "Bcd", "Cde"}); },
         "nicknames"},
        {"too few cards", [](auto& t) { t["cards"] = 11; }, "cards"},
        {"no leagues at all", [](auto& t) { t.erase("leagues"); }, "leagues"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh copy for each case, so damages never add up and the error can only come from
        // this one.
        nlohmann::json t = BuiltIn();
        c.damage(t);
        std::string error;
        EXPECT_FALSE(content::ParseLeagueTable(t.dump(), "the league table league.json", error));
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        // The parser is given the table's name by the caller and must repeat it, so the line tells
        // which file to mend.
        EXPECT_NE(error.find("league.json"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    // The untouched table must still load after all the refusals, which shows that the damage
    // caused them and that a refusal doesn't block a later good parse.
    std::string error;
    EXPECT_TRUE(content::ParseLeagueTable(BuiltIn().dump(), "league.json", error)) << error;
}
