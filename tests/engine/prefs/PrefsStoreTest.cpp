/*
 * Exercises PrefsStore on real SQLite files in temporary folders, mostly by saving, closing and
 * opening again to see what reached the disk. Values put into a store become durable only when
 * Save returns, and one Save is one transaction. Opening tells three kinds of trouble apart: a
 * file that is no usable store is moved aside and replaced, one that is locked or read-only is
 * refused and left alone, and a single unreadable value is set aside by itself. A second SQLite
 * connection plays the other program that holds locks or writes odd rows.
 */
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "support/TempDir.h"
#include "support/TestScene.h"
#include "support/Unprivileged.h"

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
    // The saved -7 and not 99: closing a store does not save what was put since the last Save.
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
    // Seeded differently on every run, so the kill lands at other moments each time.
    std::mt19937 rng(std::random_device{}());
    // The file is kept from round to round, so each child starts from what a killed one left
    // behind.
    for (int round = 0; round < 5; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            // Opened after the fork, because an SQLite connection must not be carried from one
            // process into another.
            auto store = PrefsStore::OpenFile(file);
            // The child leaves with _exit, which skips the exit handlers and buffers it inherited
            // from the test process. The codes 3, 4 and 5 tell a failed open, save and report
            // apart.
            if (!store) _exit(3);
            int n = store->GetInt("counter", 0);
            for (;;) {
                ++n;
                store->SetInt("counter", n);
                // Put together with the counter, so a save that was only half written would show
                // up as two different numbers.
                store->SetString("mirror", std::to_string(n));
                if (!store->Save()) _exit(4);
                // Reported only after Save has returned, so a number in the pipe is never ahead of
                // what the store promised.
                if (write(fds[1], &n, sizeof n) != sizeof n) _exit(5);
            }
        }
        // The parent must give up its own copy of the writing end, or the reading loop after the
        // kill would wait forever for the end of the pipe.
        close(fds[1]);
        int last = 0, got = 0;
        // Between 50 and 449 saves are awaited, then up to 3 milliseconds more, so the kill can
        // fall anywhere within a save.
        const int wanted = 50 + static_cast<int>(rng() % 400);
        for (int i = 0; i < wanted && read(fds[0], &got, sizeof got) == sizeof got; ++i)
            last = got;
        usleep(rng() % 3000);
        kill(child, SIGKILL);
        // Reports written before the kill are still in the pipe. Without reading them, last would
        // be too low and a lost save could go unnoticed.
        while (read(fds[0], &got, sizeof got) == sizeof got)
            last = got;
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that ended through one of its own exit codes was not killed while saving, so the
        // round would show nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself, status " << status;

        // Closed again at the end of the round, before the next fork. Opening must take what the
        // kill left for an ordinary store, not for a damaged one.
        auto store = PrefsStore::OpenFile(file);
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->MovedAsidePath().empty());
        const int counter = store->GetInt("counter", 0);
        // With 120 as the last report, the store may hold 120, or 121 if the kill came between the
        // commit and the report.
        EXPECT_GE(counter, last) << "round " << round;
        EXPECT_LE(counter, last + 1);  // at most the save that was under way
        EXPECT_EQ(store->GetString("mirror", ""), std::to_string(counter));  // one transaction
    }
}

TEST(PrefsStore, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* why;
        // Called once the store is closed, so it can change the file with no connection open.
        void (*damage)(const std::string& file);
    };
    const Case cases[] = {
        {"random bytes",
         [](const std::string& f) {
             std::ofstream out(f, std::ios::binary | std::ios::trunc);
             // A fixed seed, so the damage is the same on every run.
             std::mt19937 rng(7);
             for (int i = 0; i < 8192; ++i)
                 out.put(static_cast<char>(rng()));
         }},
        {"truncated", [](const std::string& f) { fs::resize_file(f, 1500); }},
        {"another program's database",
         [](const std::string& f) {
             fs::remove(f);
             // The old log has to go as well, or SQLite might apply its pages to the new database.
             fs::remove(f + "-wal");
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             // A perfectly valid database, just not one of this store's: opening has to look at
             // the tables, not only at whether SQLite can read the file.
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
            // 200 values of 50 characters are 10,000 bytes, so cutting the file to 1500 is sure to
            // lose some of them.
            for (int i = 0; i < 200; ++i)
                store->SetString("k" + std::to_string(i), std::string(50, 'x'));
            ASSERT_TRUE(store->Save());
        }
        c.damage(file);
        // Measured after the damage and before opening, to show below that the file set aside is
        // the damaged one, whole.
        const auto sizeBefore = fs::file_size(file);
        // Must exist before the store is opened, because the move is logged while opening.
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
        // The replacement has to be a working store and not just an empty answer to reads.
        store->SetInt("fresh", 1);
        EXPECT_TRUE(store->Save());
    }
}

// Each store in memory starts empty, whatever the stores before it saved, and saves on its own.
TEST(PrefsStore, InMemoryStoreNeedsNoFile) {
    auto store = PrefsStore::OpenInMemory();
    ASSERT_TRUE(store);
    store->SetInt("a", 1);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->GetInt("a", 0), 1);
    auto next = PrefsStore::OpenInMemory();
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->HasKey("a"));
    next->SetString("b", "two");
    EXPECT_TRUE(next->Save());
    // Closes one store while another is still open; the last check shows that the other keeps its
    // value.
    store.reset();
    auto third = PrefsStore::OpenInMemory();
    ASSERT_TRUE(third);
    EXPECT_FALSE(third->HasKey("a") || third->HasKey("b"));
    EXPECT_EQ(next->GetString("b", ""), "two");
}

namespace {
// Another connection to the same file, as another program would hold it.
struct OtherConnection {
    explicit OtherConnection(const std::string& file) { sqlite3_open(file.c_str(), &db); }
    ~OtherConnection() { sqlite3_close(db); }
    int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    // Set to null before the constructor body runs, so it does not overwrite the handle opened
    // there. The test that prepares its own statement uses it directly.
    sqlite3* db = nullptr;
};

// Looks only at the names of the entries directly in the folder, so the folder's own path cannot
// cause a match.
bool AnythingMovedAside(const std::string& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find("damaged") != std::string::npos) return true;
    return false;
}

// Leaves a closed file with one known value, which later shows whether the store came through
// whole. It uses EXPECT because ASSERT works only in functions that return nothing.
std::string SavedStore(const TempDir& dir) {
    const std::string file = dir.File("prefs.db");
    auto store = PrefsStore::OpenFile(file);
    store->SetInt("coins", 777);
    EXPECT_TRUE(store->Save());
    return file;
}
}  // namespace

// A store that another program holds is busy, not damaged: it is refused after a short wait
// and left where it is, whole.
TEST(PrefsStore, AStoreLockedByAnotherProgramIsRefusedNeverMovedAside) {
    TempDir dir;
    const std::string file = SavedStore(dir);
    {
        OtherConnection other(file);
        // With a write-ahead log, BEGIN EXCLUSIVE alone still lets readers in; the exclusive
        // locking mode shuts them out too. The update writes each value back unchanged, so the
        // lock is taken without altering anything.
        ASSERT_EQ(
            other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value;"),
            SQLITE_OK);
        std::string error;
        // The last argument limits the wait, so the refusal comes soon instead of after the
        // default timeout.
        EXPECT_EQ(PrefsStore::OpenFile(file, &error, 50), nullptr);
        EXPECT_NE(error.find("locked"), std::string::npos) << error;
        EXPECT_FALSE(AnythingMovedAside(dir.path));
        other.Exec("ROLLBACK");
    }
    auto store = PrefsStore::OpenFile(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("coins", 0), 777);
}

TEST(PrefsStore, ASaveWaitsForAnotherWriterAndAFailedSaveIsKeptForTheNext) {
    TempDir dir;
    const std::string file = SavedStore(dir);
    {
        auto store = PrefsStore::OpenFile(file);
        OtherConnection other(file);
        // Takes the write lock and keeps it, so the save below has to wait its turn.
        ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
        // The lock must be released from another thread, because this one is blocked inside Save.
        std::thread release([&other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            other.Exec("COMMIT");
        });
        store->SetInt("coins", 778);
        EXPECT_TRUE(store->Save());  // within the busy timeout
        // The thread uses the other connection, so it must be finished before that is closed;
        // destroying an unjoined thread would also end the program.
        release.join();
    }
    auto store = PrefsStore::OpenFile(file, nullptr, 50);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("coins", 0), 778);
    {
        OtherConnection other(file);
        ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
        LogCapture log;
        store->SetInt("coins", 779);
        // This time nobody lets go of the lock while the save waits, so the short timeout runs
        // out.
        EXPECT_FALSE(store->Save());
        EXPECT_TRUE(store->LastSaveFailed());
        EXPECT_EQ(log.Count("kept for the next save"), 1);
        other.Exec("COMMIT");
    }
    EXPECT_TRUE(store->Save());  // nothing new was put: the failed change is retried
    EXPECT_FALSE(store->LastSaveFailed());
    // Closed first, so that the value read next comes from the file and not from this store's
    // memory.
    store.reset();
    EXPECT_EQ(PrefsStore::OpenFile(file)->GetInt("coins", 0), 779);
}

TEST(PrefsStore, AStoreThatCannotBeWrittenIsRefusedAtOpen) {
    TempDir dir;
    const std::string file = SavedStore(dir);
    // The folder is open to everyone, which leaves the file's own permissions as the only
    // obstacle.
    fs::permissions(dir.path, fs::perms::all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Root may write regardless of permission bits, so the attempt runs without its privileges. It
    // returns 1 if the store opened after all and 2 if the refusal gave another reason.
    const int code = RunUnprivileged([&file] {
        std::string error;
        if (PrefsStore::OpenFile(file, &error)) return 1;
        return error.find("cannot be written") != std::string::npos ? 0 : 2;
    });
    if (code == kCannotDropPrivileges) GTEST_SKIP() << "cannot drop root's privileges here";
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(AnythingMovedAside(dir.path));
}

// One value that cannot be read as its kind is damage of that value alone: it reads as
// missing, is kept verbatim in prefs_damaged, and the rest of the store stays.
TEST(PrefsStore, AValueThatCannotBeReadAsItsKindIsSetAsideAlone) {
    struct Case {
        const char* why;
        // Pasted into the INSERT as it stands. Kind 0 is an int, 1 a float and 2 a text.
        const char* row;  // kind, value
        const char* logged;
    };
    // The first value is 2^32 + 777: cut to 32 bits it would pass for an ordinary 777. The next
    // two are one step beyond either end of the int range, 2^31 and -2^31 - 1.
    const Case cases[] = {
        {"int past the top, low half 777", "0, 4294968073", "outside the int range (4294968073)"},
        {"int just past the top", "0, 2147483648", "outside the int range"},
        {"int past the bottom", "0, -2147483649", "outside the int range"},
        {"float past the float range", "1, 1.0e+300", "outside the float range"},
        {"a NaN float, stored as NULL", "1, NULL", "holds no number"},
        // Each of these once made the whole store count as damaged and moved it aside.
        {"a text where an int belongs", "0, 'ten'", "is not of its kind"},
        {"a blob where a text belongs", "2, X'00FF'", "is not of its kind"},
        {"an int where a text belongs", "2, 5", "is not of its kind"},
        {"an unknown kind", "7, 1", "is of unknown kind 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempDir dir;
        const std::string file = SavedStore(dir);
        {
            OtherConnection other(file);
            // Written through plain SQL, since the store's own setters give each value its proper
            // kind.
            const std::string sql = std::string("INSERT INTO prefs VALUES('bad', ") + c.row + ")";
            ASSERT_EQ(other.Exec(sql.c_str()), SQLITE_OK);
        }
        LogCapture log;
        auto store = PrefsStore::OpenFile(file);
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->MovedAsidePath().empty());
        // The good value beside the bad one must still be there, with no file moved aside.
        EXPECT_EQ(store->GetInt("coins", 0), 777);
        EXPECT_FALSE(store->HasKey("bad"));
        EXPECT_EQ(store->GetInt("bad", -1), -1);
        EXPECT_EQ(log.Count(c.logged), 1);
        // Reuses the key of the value set aside; saving it must not disturb the copy that was
        // kept.
        store->SetInt("bad", 0);  // the game writes its default back
        ASSERT_TRUE(store->Save());
        store.reset();

        OtherConnection other(file);
        sqlite3_stmt* st = nullptr;
        // quote() gives the value as an SQL literal, so its type shows as well: the text comes
        // back as 'ten' with its quotes and the blob as X'00FF'.
        ASSERT_EQ(sqlite3_prepare_v2(other.db, "SELECT quote(value) FROM prefs_damaged WHERE key = 'bad'", -1,
                                     &st, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        // Copied into a string at once, because the text belongs to the statement and is gone
        // after it is finalized. The statement must in turn be finalized before its connection
        // closes.
        const std::string kept = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        // Skips the kind, the comma and the space: "2, X'00FF'" leaves X'00FF'.
        EXPECT_EQ(kept, std::string(c.row).substr(3));
        EXPECT_EQ(PrefsStore::OpenFile(file)->GetInt("bad", -1), 0);
    }
}

// A NaN the game puts is what it reads back at the next start, as missing.
TEST(PrefsStore, ANaNSavedDoesNotCostTheRestOfTheStore) {
    TempDir dir;
    const std::string file = SavedStore(dir);
    {
        auto store = PrefsStore::OpenFile(file);
        // SQLite stores a NaN as NULL, so the next start finds a float row without a number in it.
        store->SetFloat("bonus", std::nanf(""));
        ASSERT_TRUE(store->Save());
    }
    auto store = PrefsStore::OpenFile(file);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->MovedAsidePath().empty());
    EXPECT_EQ(store->GetInt("coins", 0), 777);
    // The default comes back, exactly as for a key that was never put.
    EXPECT_EQ(store->GetFloat("bonus", 0.5f), 0.5f);
}
