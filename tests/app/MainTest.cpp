#include <gtest/gtest.h>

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
