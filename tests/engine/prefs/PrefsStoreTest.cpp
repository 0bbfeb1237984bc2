#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "support/TempDir.h"
#include "support/TestScene.h"

using engine::PrefsStore;
namespace fs = std::filesystem;

TEST(PrefsStore, ValuesSurviveClosingAndReopening) {
    TempDir dir;
    const std::string file = dir.File("prefs.db");
    {
        auto store = PrefsStore::OpenFile(file);
        ASSERT_TRUE(store);
        store->SetInt("i", -7);
        store->SetFloat("f", 0.25f);
        store->SetString("s", "a.b c");
        store->SetInt("unsaved", 1);
        ASSERT_TRUE(store->Save());
        store->SetInt("i", 99);  // put after the last save: not durable
    }
    auto store = PrefsStore::OpenFile(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("i", 0), -7);
    EXPECT_FLOAT_EQ(store->GetFloat("f", 0), 0.25f);
    EXPECT_EQ(store->GetString("s", ""), "a.b c");
    EXPECT_EQ(store->GetInt("missing", 42), 42);
    // A value of another type reads as the default.
    EXPECT_EQ(store->GetInt("s", 5), 5);
    EXPECT_EQ(store->GetString("i", "d"), "d");
}

// The child saves in a loop and reports each save that returned; killed at a random moment,
// every reported save must be in the store when it is opened again.
TEST(PrefsStore, EverySaveThatReturnedSurvivesAKill) {
    TempDir dir;
    const std::string file = dir.File("prefs.db");
    std::mt19937 rng(std::random_device{}());
    for (int round = 0; round < 5; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            auto store = PrefsStore::OpenFile(file);
            if (!store) _exit(3);
            int n = store->GetInt("counter", 0);
            for (;;) {
                ++n;
                store->SetInt("counter", n);
                store->SetString("mirror", std::to_string(n));
                if (!store->Save()) _exit(4);
                if (write(fds[1], &n, sizeof n) != sizeof n) _exit(5);
            }
        }
        close(fds[1]);
        int last = 0, got = 0;
        const int wanted = 50 + static_cast<int>(rng() % 400);
        for (int i = 0; i < wanted && read(fds[0], &got, sizeof got) == sizeof got; ++i)
            last = got;
        usleep(rng() % 3000);
        kill(child, SIGKILL);
        while (read(fds[0], &got, sizeof got) == sizeof got)
            last = got;
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself, status " << status;

        auto store = PrefsStore::OpenFile(file);
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->MovedAsidePath().empty());
        const int counter = store->GetInt("counter", 0);
        EXPECT_GE(counter, last) << "round " << round;
        EXPECT_LE(counter, last + 1);  // at most the save that was under way
        EXPECT_EQ(store->GetString("mirror", ""), std::to_string(counter));  // one transaction
    }
}

TEST(PrefsStore, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* why;
        void (*damage)(const std::string& file);
    };
    const Case cases[] = {
        {"random bytes",
         [](const std::string& f) {
             std::ofstream out(f, std::ios::binary | std::ios::trunc);
             std::mt19937 rng(7);
             for (int i = 0; i < 8192; ++i)
                 out.put(static_cast<char>(rng()));
         }},
        {"truncated", [](const std::string& f) { fs::resize_file(f, 1500); }},
        {"another program's database",
         [](const std::string& f) {
             fs::remove(f);
             fs::remove(f + "-wal");
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE t(x); INSERT INTO t VALUES(1);", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempDir dir;
        const std::string file = dir.File("prefs.db");
        {
            auto store = PrefsStore::OpenFile(file);
            ASSERT_TRUE(store);
            for (int i = 0; i < 200; ++i)
                store->SetString("k" + std::to_string(i), std::string(50, 'x'));
            ASSERT_TRUE(store->Save());
        }
        c.damage(file);
        const auto sizeBefore = fs::file_size(file);
        LogCapture log;
        auto store = PrefsStore::OpenFile(file);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->GetString("k1", "default"), "default");
        const std::string moved = store->MovedAsidePath();
        ASSERT_FALSE(moved.empty());
        EXPECT_NE(moved.find("prefs.db.damaged-"), std::string::npos);
        EXPECT_TRUE(fs::exists(moved));
        EXPECT_EQ(fs::file_size(moved), sizeBefore);  // nothing deleted
        EXPECT_EQ(log.Count("moved it to " + moved), 1);
        store->SetInt("fresh", 1);
        EXPECT_TRUE(store->Save());
    }
}

TEST(PrefsStore, InMemoryStoreNeedsNoFile) {
    auto store = PrefsStore::OpenInMemory();
    ASSERT_TRUE(store);
    store->SetInt("a", 1);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->GetInt("a", 0), 1);
}
