/*
 * Runs the built game through RunGame and judges it from outside: by its exit code, the text it
 * printed and what it left on disk. Code 0 is success, 1 a data folder that can't be used, and 2 a
 * refused option or input script. Refusals are also checked for what they must not do, such as
 * create the data folder or run a frame. Tests that need files make their own TempDir, so none
 * depends on what another wrote.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunGame.h"
#include "support/TempDir.h"

TEST(Main, CreatesTheStoreInTheDataFolder) {
    TempDir dir;
    const std::string data = dir.File("x");
    EXPECT_EQ(RunGame("--data " + data + " --frames 120"), 0);
    EXPECT_TRUE(std::filesystem::exists(data + "/prefs.db"));
}

TEST(Main, ReportsBadOptionsAndUnusableFolders) {
    EXPECT_EQ(RunGame("--no-such-option"), 2);
    TempDir dir;
    const std::string blocker = dir.File("file");
    { std::ofstream(blocker) << "x"; }
    // A path below an ordinary file can't become a folder, whatever the user's permissions. The
    // option itself is well formed, so the code is 1 and not the 2 of a bad option.
    EXPECT_EQ(RunGame("--data " + blocker + "/sub --frames 1"), 1);
}

TEST(Main, MalformedTapExitsWithCodeTwo) {
    TempDir dir;
    // The entries cover a missing time or coordinate, text that is no number, trailing text, a
    // negative or NaN time and a point off the screen. The pair shows that a good first tap
    // doesn't excuse a bad second one.
    const char* bad[] = {"--tap 10,20",    "--tap 10@1",
                         "--tap a,b@1",    "--tap 10,20@-1",
                         "--tap 10,20@1x", "--tap 5000,20@1",
                         "--tap 10,-5@1",  "--tap 10,20@nan",
                         "--tap ''",       "--tap 1,2@0 --tap 3,4",
                         "--tap"};
    for (const char* args : bad) {
        SCOPED_TRACE(args);
        // args goes last so that the bare --tap has no following word to take as its value.
        EXPECT_EQ(RunGame("--data " + dir.File("d") + " --frames 2 " + args), 2);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("d")));  // rejected before the data folder is touched
}

TEST(Main, WellFormedTapsRun) {
    TempDir dir;
    // Both 0,0 and 1080,1920 are accepted, so the screen's edges count as on it. Two frames end
    // long before the taps due at 0.5 s and 3 s, and leaving those undone is still a success.
    EXPECT_EQ(
        RunGame("--data " + dir.File("d") + " --frames 2 --tap 540,960@0 --tap 0,0@0.5 --tap 1080,1920@3"),
        0);
}

// Each once ran on (an empty --data took the default folder) or printed a bound 300 digits
// long; each is now one line naming the option and what it wants, before anything is touched.
TEST(Main, EveryBadOptionValueIsRefusedWithOneLineNamingTheOption) {
    TempDir dir;
    struct Case {
        const char* args;
        const char* named;
    };
    // Some entries have the right shape and fail on their meaning: 30 February is no date, and X =
    // 1000 would fit the default width of 1080 but not the 540 set by --screen. --window comes
    // with the bad sizes so that only the size is wrong.
    const Case cases[] = {
        {"--frames abc", "--frames wants a whole number"},
        {"--frames -5", "--frames wants a whole number"},
        {"--frames 1.5", "--frames wants a whole number"},
        {"--frames 99999999999", "--frames wants a whole number"},
        {"--frames ''", "--frames wants a whole number"},
        {"--frames", "--frames"},
        {"--data ''", "--data wants the path of a folder"},
        {"--remote-config ''", "--remote-config wants the path of a JSON file"},
        {"--no-such-option", "--no-such-option"},
        {"--screenshot a.png", "--screenshot requires --window"},
        {"--window --window-size 0x960", "--window-size wants WxH"},
        {"--window --window-size 540x", "--window-size wants WxH"},
        {"--screen 1080", "--screen wants WxH"},
        {"--screen 540x960 --tap 1000,300@1", "X in 0..540"},
        {"--seconds abc", "--seconds wants a number of seconds"},
        {"--seconds -1", "--seconds wants a number of seconds"},
        {"--seconds inf", "--seconds wants a number of seconds"},
        {"--seconds 1e9", "--seconds wants a number of seconds"},
        {"--seconds 1 --frames 5", "--frames excludes --seconds"},
        {"--input ''", "--input wants the path of an input script"},
        {"--clock 2026-03-02", "--clock wants a local date and time"},
        {"--clock 2026-02-30T12:00:00", "--clock wants a local date and time"},
        {"--clock ''", "--clock wants a local date and time"},
        {"--store-answer sometimes", "--store-answer wants buy, cancel, defer or fail"},
        {"--advert-answer maybe", "--advert-answer wants watched, closed, failed or none"},
    };
    // The default folder would show up in the test folder.
    setenv("XDG_DATA_HOME", dir.path.c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        std::string output;
        EXPECT_EQ(RunGame(c.args, &output), 2);
        // Exactly one line break means one line, so neither a usage text nor a second message may
        // follow.
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
        EXPECT_NE(output.find(c.named), std::string::npos) << output;
        EXPECT_LT(output.size(), 200u) << output;
    }
    unsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path));
}

namespace {
// The file name is fixed, so a second call with the same dir replaces the first script. The
// temporary stream closes with its statement, so the text is written out before the program
// starts.
std::string WriteScript(const TempDir& dir, const std::string& text) {
    const std::string file = dir.File("script.txt");
    std::ofstream(file) << text;
    return file;
}
}  // namespace

// Each is refused before the first frame with the script's name and line; a script that only
// the scene can refuse (a button it lacks) is refused once the scene is built, still unrun.
TEST(Main, BadInputScriptExitsWithCodeTwoNamingItsLine) {
    struct Case {
        const char* text;
        const char* error;
        bool touchesData;
    };
    const Case cases[] = {
        {"0.5 tap Play\n0.7 tapp Play\n", ":2: unknown action 'tapp'", false},
        {"# off the screen\n1 tap 540,1921\n", ":2: point 540,1921 is off the screen", false},
        {"2 tap 1,1\n\n1 tap 1,1\n", ":3: time 1 goes back before 2 on line 1", false},
        {"0.5 tap Play\n1 tap NoSuchButton\n", ":2: no button 'NoSuchButton' on the screen", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempDir dir;
        const std::string script = WriteScript(dir, c.text);
        std::string output;
        EXPECT_EQ(RunGame("--data " + dir.File("d") + " --input " + script, &output), 2);
        EXPECT_NE(output.find("velkaron: " + script + c.error), std::string::npos) << output;
        EXPECT_EQ(output.find("game state: PREPARE"), std::string::npos) << "ran a frame";
        EXPECT_EQ(std::filesystem::exists(dir.File("d")), c.touchesData);
    }
    std::string output;
    EXPECT_EQ(RunGame("--input /no/such/script --frames 1", &output), 2);
    EXPECT_NE(output.find("/no/such/script: cannot be read"), std::string::npos) << output;
}

TEST(Main, ScriptPressingPlayStartsTheFightAndTheRunEndsWithItsSummary) {
    TempDir dir;
    const std::string script = WriteScript(dir, "# the first level's Play button\n0.5 tap Play\n");
    std::string output;
    EXPECT_EQ(RunGame("--data " + dir.File("d") + " --input " + script + " --seconds 4.5", &output), 0);
    EXPECT_NE(output.find("game state: ACTIVE"), std::string::npos) << output;
    // At 60 frames to the second of game time, 4.5 s is 270 frames.
    EXPECT_NE(output.find("velkaron: level 1, 0 coins, 0 cores; fights won 0, lost 0; 270 frames, 4.5 s "
                          "of game time in "),
              std::string::npos)
        << output;

    // Without the script nothing presses Play; a script longer than the run says where it stopped.
    const std::string late = WriteScript(dir, "0.5 tap 1,1\n9 tap Play\n");
    // Sixty frames are 1 s of game time, so the tap at 0.5 s falls within the run and the one at 9
    // s doesn't. output still held ACTIVE from the run before, so the next check counts on RunGame
    // replacing the text.
    EXPECT_EQ(RunGame("--data " + dir.File("d") + " --input " + late + " --frames 60", &output), 0);
    EXPECT_EQ(output.find("game state: ACTIVE"), std::string::npos) << output;
    EXPECT_NE(output.find("the run ended before line 2 of the input script (at 9 s)"), std::string::npos)
        << output;
}

TEST(Main, EnemyListsTheRosterAndRefusesUnknownNames) {
    std::string out;
    EXPECT_EQ(RunGame("--enemy list", &out), 0);
    // the monsters, the special monster, the league robot, the herd, then the bosses
    EXPECT_EQ(out, "AngryRobot1\nAngryDino\nAngryBlackKnight\nAngryTankerRobot\nAngryAlienGalaxia\nAngryGhost\nAngryGalaxyRobot\nAngryTrooperRobot\nAngryWorm\nAngryDragonRed\nAngryEyeball\nAngryEyeWizard\nAngryAlienBlink\nAngryFlyingMonster\nAngryAlienWreck\nAngryGolemFire\nAngryScorpion\nAngryPlant\nAngryDragonMetal\nAngryRidodev\nLeagueRobot\nHerd\nAngryLizardKing\nAngryMechadzilla\n");

    TempDir dir;
    EXPECT_EQ(RunGame("--data " + dir.File("d") + " --enemy NoSuchRobot --frames 2", &out), 2);
    // The refusal is a single line that gives both the wrong name and the valid ones, of which
    // AngryRobot1 stands for the rest.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_NE(out.find("NoSuchRobot"), std::string::npos) << out;
    EXPECT_NE(out.find("AngryRobot1"), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(dir.File("d")));
}
