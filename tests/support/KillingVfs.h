#pragma once
// An SQLite file system that ends the process at a chosen write, as a kill would: what was
// written before stays, the write itself and all after it never happen. A forked child installs
// it, arms it before the moment to test and exits with kKilled when it fires.
#include <sqlite3.h>
#include <unistd.h>

namespace killingvfs {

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

// Makes the killing file system the default one, before any store is opened.
inline void Install() {
    realVfs = sqlite3_vfs_find(nullptr);
    killingVfs = *realVfs;
    killingVfs.zName = "killing";
    killingVfs.xOpen = KillingOpen;
    sqlite3_vfs_register(&killingVfs, 1);
}

}  // namespace killingvfs
