#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <sys/wait.h>

namespace {
int RunBinary(const std::string& args) {
    const std::string cmd = std::string(VELKARON_BINARY) + " --frames 2 " + args + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST(VelkaronBinary, MalformedTapExitsWithCodeTwo) {
    const char* bad[] = {"--tap 10,20",    "--tap 10@1",
                         "--tap a,b@1",    "--tap 10,20@-1",
                         "--tap 10,20@1x", "--tap 5000,20@1",
                         "--tap 10,-5@1",  "--tap 10,20@nan",
                         "--tap ''",       "--tap 1,2@0 --tap 3,4",
                         "--tap"};
    for (const char* args : bad) {
        SCOPED_TRACE(args);
        EXPECT_EQ(RunBinary(args), 2);
    }
}

TEST(VelkaronBinary, WellFormedTapsRun) {
    EXPECT_EQ(RunBinary("--tap 540,960@0 --tap 0,0@0.5 --tap 1080,1920@3"), 0);
}
