#pragma once
// An operation of the game run again and again in a child process on a store file, ended as a
// kill would at its first write of the store, then at its second, and so on until a run gets to
// the end. After each run the store is opened as the next start opens it, so a test can ask
// whether every kill left the state before the operation or the whole of it.
//
// The kill comes from an SQLite file system put in front of the real one: what was written
// before stays, the chosen write and all after it never happen. Nothing in the game knows.
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace killing {

inline constexpr int kKilled = 41;
inline constexpr int kFinished = 42;

inline sqlite3_vfs* realVfs = nullptr;
inline sqlite3_vfs killingVfs;
// The file kinds (database, journal, log) may each have their own methods.
inline constexpr int kKinds = 8;
inline const sqlite3_io_methods* realMethods[kKinds] = {};
inline sqlite3_io_methods killingMethods[kKinds];
inline int writesLeft = -1;  // below 0: not armed

inline int KillingWrite(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
    if (writesLeft == 0) _exit(kKilled);
    if (writesLeft > 0) --writesLeft;
    const int kind = static_cast<int>(file->pMethods - killingMethods);
    return realMethods[kind]->xWrite(file, data, size, offset);
}

inline int KillingOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    const int rc = realVfs->xOpen(realVfs, name, file, flags, outFlags);
    if (rc != SQLITE_OK || !file->pMethods) return rc;
    for (int kind = 0; kind < kKinds; ++kind) {
        if (!realMethods[kind]) {
            realMethods[kind] = file->pMethods;
            killingMethods[kind] = *file->pMethods;
            killingMethods[kind].xWrite = KillingWrite;
        }
        if (realMethods[kind] == file->pMethods) {
            file->pMethods = &killingMethods[kind];
            return rc;
        }
    }
    _exit(6);  // more kinds than counted
}

// In the child, before the store is opened: every store file goes through the killing system.
inline void Install() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    realVfs = sqlite3_vfs_find(nullptr);
    killingVfs = *realVfs;
    killingVfs.zName = "killing";
    killingVfs.xOpen = KillingOpen;
    sqlite3_vfs_register(&killingVfs, 1);
}

// The next `writes` writes go through; the one after ends the process.
inline void Arm(int writes) {
    writesLeft = writes;
}

// Every value of the store file whose key starts with one of `prefixes`, as text, as the next
// start finds it (the log is replayed by the open).
inline std::map<std::string, std::string> Read(const std::string& store,
                                               const std::vector<std::string_view>& prefixes) {
    std::map<std::string, std::string> out;
    sqlite3* db = nullptr;
    if (sqlite3_open(store.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &rows, nullptr) == SQLITE_OK) {
        while (sqlite3_step(rows) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
            const unsigned char* value = sqlite3_column_text(rows, 1);
            for (std::string_view prefix : prefixes)
                if (key.rfind(prefix, 0) == 0) {
                    out[key] = value ? reinterpret_cast<const char*>(value) : "";
                    break;
                }
        }
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return out;
}

// The keys of what a player owns and spends: currencies, items, cards, boxes and their
// guarantees, outfits paid for, planets opened and their rewards. Marks of things seen are left
// out: they are saved on their own, after the operation, and own nothing.
inline const std::vector<std::string_view> kHoldings = {
    "s_id010",    "s_id011cor", "s_id7k",     "s_id0114",   "s_id085_",   "id_3d95l_", "s_id016_",
    "44p5ng_",    "44lt0e_",    "44p5fa_",    "m_id0175_",  "sid_43505_", "sid_43733_", "sid_43622_",
    "c_721d_",    "m_7943_",    "m_7h3_",     "s_id008",
};

// Runs `child` in a fresh process for kill points 0, 1, 2 ... : `child(store)` opens the game on
// the store, sets up and saves what it needs, calls Arm(killAt) (given by `arm`) right before the
// operation, and returns once the operation has settled. The holdings after every run must be
// those of the first run (killed at the operation's first write: nothing of it) or those of the
// finished run (the whole of it). Returns the number of runs; fails the test otherwise.
inline int ExpectWholeOrUndone(const std::function<void(const std::string& store, const std::function<void()>& arm)>& child,
                               int limit = 400, const std::vector<std::string_view>& holdings = kHoldings) {
    using Holdings = std::map<std::string, std::string>;
    std::vector<Holdings> seen;
    bool finished = false;
    int runs = 0;
    for (int killAt = 0; !finished && killAt < limit; ++killAt, ++runs) {
        TempDir dir;
        const std::string store = dir.File("prefs.db");
        const pid_t pid = fork();
        if (pid < 0) {
            ADD_FAILURE() << "fork failed";
            return runs;
        }
        if (pid == 0) {
            Install();
            child(store, [killAt] { Arm(killAt); });
            _exit(kFinished);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (code != kKilled && code != kFinished) {
            ADD_FAILURE() << "the child ended with " << status << " at kill point " << killAt;
            return runs;
        }
        finished = code == kFinished;
        seen.push_back(Read(store, holdings));
    }
    if (!finished) {
        ADD_FAILURE() << "the operation never finished its writes";
        return runs;
    }
    const Holdings& before = seen.front();
    const Holdings& after = seen.back();
    EXPECT_NE(before, after) << "the operation changed nothing";
    for (size_t k = 0; k < seen.size(); ++k) {
        if (seen[k] == before || seen[k] == after) continue;
        // The keys the operation changes, each with the side of it this run left.
        std::string diff;
        for (const auto& [key, value] : after) {
            const auto b = before.find(key);
            const std::string was = b == before.end() ? "none" : b->second;
            if (was == value) continue;
            const auto n = seen[k].find(key);
            const std::string now = n == seen[k].end() ? "none" : n->second;
            diff += " " + key + "=" + now + (now == value ? " (done)" : now == was ? " (undone)" : " (neither)");
        }
        ADD_FAILURE() << "killed at write " << k << " the store holds part of the operation:" << diff;
        break;
    }
    return runs;
}

}  // namespace killing
