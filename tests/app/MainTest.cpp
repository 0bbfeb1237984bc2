#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempDir.h"

namespace {
int RunGame(const std::string& args) {
    const int status = std::system((std::string(VELKARON_BINARY) + " " + args + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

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
