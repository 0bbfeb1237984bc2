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
    EXPECT_EQ(RunGame("--data " + blocker + "/sub --frames 1"), 1);
}

TEST(Main, MalformedTapExitsWithCodeTwo) {
    TempDir dir;
    const char* bad[] = {"--tap 10,20",    "--tap 10@1",
                         "--tap a,b@1",    "--tap 10,20@-1",
                         "--tap 10,20@1x", "--tap 5000,20@1",
                         "--tap 10,-5@1",  "--tap 10,20@nan",
                         "--tap ''",       "--tap 1,2@0 --tap 3,4",
                         "--tap"};
    for (const char* args : bad) {
        SCOPED_TRACE(args);
        EXPECT_EQ(RunGame("--data " + dir.File("d") + " --frames 2 " + args), 2);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("d")));  // rejected before the data folder is touched
}

TEST(Main, WellFormedTapsRun) {
    TempDir dir;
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
    };
    // The default folder would show up in the test folder.
    setenv("XDG_DATA_HOME", dir.path.c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        std::string output;
        EXPECT_EQ(RunGame(c.args, &output), 2);
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
        EXPECT_NE(output.find(c.named), std::string::npos) << output;
        EXPECT_LT(output.size(), 200u) << output;
    }
    unsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path));
}
