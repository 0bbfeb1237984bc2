// A run killed at any moment, mid-save, mid-start-up or mid-checkpoint, leaves a store that the
// next start opens whole (never moved aside as damaged) with every save that had returned.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "content/core/DataFolderSetup.h"
#include "engine/platform/InstanceLock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/save/PlayerPrefsController.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {
using Clock = std::chrono::steady_clock;

constexpr int kCounterKeys = 24;
// A save spans several pages of the journal, so a kill can land between the pages of one commit.
constexpr size_t kPadding = 6000;

std::string CounterKey(int i) {
    return "probe_" + std::to_string(i);
}

std::string Text(int n) {
    return std::to_string(n) + std::string(kPadding, '.');
}

bool AnythingMovedAside(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find("damaged") != std::string::npos) return true;
    return false;
}

// The child: the game's own start-up on the folder, then saves 1, 2, 3... on from what the store
// holds, each written to every key of the probe and reported once Save has returned.
[[noreturn]] void SaveUntilKilled(const std::string& data, int reportFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives a parent that failed
    if (!content::UseDataFolder(data, "", true)) _exit(3);
    int n = engine::PlayerPrefs::GetInt(CounterKey(0), 0);
    for (int saves = 0; saves < 1000000; ++saves) {
        ++n;
        for (int k = 0; k < kCounterKeys; ++k)
            engine::PlayerPrefs::SetInt(CounterKey(k), n);
        engine::PlayerPrefs::SetFloat("probe_half", static_cast<float>(n) + 0.5f);
        engine::PlayerPrefs::SetString("probe_text", Text(n));
        if (!engine::PlayerPrefs::Save()) _exit(4);
        if (write(reportFd, &n, sizeof n) != sizeof n) _exit(5);
    }
    _exit(0);
}

// Reads every report until `delay` has passed since the fork, or since the first report when
// `fromFirstSave` (a slow start-up then still leaves saves to interrupt), then kills the child and
// reads what it had written before it died. Returns the last completed save it reported.
int KillAfter(pid_t child, int reportFd, std::chrono::microseconds delay, bool fromFirstSave, int last) {
    constexpr auto kStartUpLimit = std::chrono::seconds(10);
    pollfd pending{reportFd, POLLIN, 0};
    auto deadline = Clock::now() + (fromFirstSave ? kStartUpLimit : delay);
    bool waitingForFirst = fromFirstSave;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || poll(&pending, 1, static_cast<int>(left.count())) <= 0) break;
        int n = 0;
        if (read(reportFd, &n, sizeof n) != sizeof n) break;
        last = n;
        if (waitingForFirst) {
            waitingForFirst = false;
            deadline = Clock::now() + delay;
        }
    }
    kill(child, SIGKILL);
    for (int n = 0; read(reportFd, &n, sizeof n) == sizeof n;)
        last = n;
    return last;
}
}  // namespace

TEST(KilledRun, TheStartUpAfterAKillHoldsEverySaveThatHadReturned) {
    TempDir dir;
    const std::string data = dir.File("data");
    std::mt19937 rng(20261227);
    int stored = 0;  // what the last start found
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The child must find the folder as a fresh start would: no store open, no lock held.
        engine::PlayerPrefs::Close();
        engine::InstanceLock::Release();
        int fds[2];
        ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveUntilKilled(data, fds[1]);
        }
        close(fds[1]);
        // Every other round counts from the fork (a kill in the start-up or among the first saves),
        // the rest from the first save, up to some hundreds of saves in.
        const auto delay = std::chrono::microseconds(rng() % 20000);
        const int reported = KillAfter(child, fds[0], delay, round % 2 == 1, stored);
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended by itself, status " << status;

        ASSERT_TRUE(content::UseDataFolder(data, "", true));
        EXPECT_TRUE(engine::PlayerPrefs::Store().MovedAsidePath().empty());
        EXPECT_FALSE(AnythingMovedAside(data));
        const int n = engine::PlayerPrefs::GetInt(CounterKey(0), 0);
        EXPECT_GE(n, reported);
        EXPECT_LE(n, reported + 1);  // the save under way may have landed before its report
        for (int k = 1; k < kCounterKeys; ++k)
            ASSERT_EQ(engine::PlayerPrefs::GetInt(CounterKey(k), 0), n) << CounterKey(k);
        if (n > 0) {
            EXPECT_EQ(engine::PlayerPrefs::GetFloat("probe_half", 0.0f), static_cast<float>(n) + 0.5f);
            EXPECT_EQ(engine::PlayerPrefs::GetString("probe_text", ""), Text(n));
        }
        stored = n;
    }
    EXPECT_GT(stored, 0) << "no round got as far as a save";
    engine::PlayerPrefs::Close();
    engine::InstanceLock::Release();
}

// The built program on a data folder, killed at random moments of its start-up and its first
// fight's start (whose attempt count it saves). Each next start must open the store as it was:
// the same level and coins, the attempts never taken back, nothing moved aside. The save is at
// level 2 with too few coins for the shield box, so the menu shows Play and no lesson.
TEST(KilledRun, TheProgramKilledAtRandomMomentsStartsNextTimeWithItsProgress) {
    TempDir dir;
    const std::string data = dir.File("data");
    const std::string store = data + "/prefs.db";
    ASSERT_EQ(RunGame("--data " + data + " --frames 1 --offline"), 0);
    {
        auto prefs = engine::PrefsStore::OpenFile(store);
        ASSERT_TRUE(prefs);
        prefs->SetInt(game::PlayerPrefsController::LEVEL_KEY, 2);
        prefs->SetInt(game::PlayerPrefsController::GOLD_KEY, 50);
        ASSERT_TRUE(prefs->Save());
    }
    const std::string script = dir.File("play.txt");
    std::ofstream(script) << "0.5 tap Play\n";
    // Short of the fight's end: a lost fight would leave the robot for repair and pay its retry.
    const std::string args[] = {"--data", data, "--input", script, "--seconds", "10", "--offline"};

    std::mt19937 rng(20261228);
    int attempts = 0;
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            freopen("/dev/null", "w", stdout);
            freopen("/dev/null", "w", stderr);
            execl(VELKARON_BINARY, VELKARON_BINARY, args[0].c_str(), args[1].c_str(), args[2].c_str(),
                  args[3].c_str(), args[4].c_str(), args[5].c_str(), args[6].c_str(), nullptr);
            _exit(127);
        }
        // Every fourth run is let finish, so the runs' progress is known to have been saved.
        const bool finish = round % 4 == 3;
        if (!finish) {
            std::this_thread::sleep_for(std::chrono::microseconds(rng() % 60000));
            kill(child, SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (finish || WIFEXITED(status)) {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        }

        {
            std::string error;
            auto prefs = engine::PrefsStore::OpenFile(store, &error);
            ASSERT_TRUE(prefs) << error;
            EXPECT_TRUE(prefs->MovedAsidePath().empty());
            EXPECT_EQ(prefs->GetInt(game::PlayerPrefsController::LEVEL_KEY, 0), 2);
            EXPECT_EQ(prefs->GetInt(game::PlayerPrefsController::GOLD_KEY, 0), 50);
            const int now = prefs->GetInt(game::PlayerPrefsController::LVL_ATTEMPTS_KEY, 0);
            EXPECT_GE(now, attempts + (finish ? 1 : 0)) << "a saved attempt was taken back";
            attempts = now;
        }
        std::string output;
        EXPECT_EQ(RunGame("--data " + data + " --frames 1 --offline", &output), 0) << output;
        EXPECT_NE(output.find("velkaron: level 2, 50 coins"), std::string::npos) << output;
        EXPECT_EQ(output.find("could not be read"), std::string::npos) << output;
        EXPECT_FALSE(AnythingMovedAside(data));
    }
}
