#pragma once
// Keeps a second copy of the program off a data folder that a first copy is using: an
// advisory lock on a file in the folder, held for the rest of the process's life. The
// system drops it when the process ends in any way, killed included, so a stale lock
// never keeps the player out.
#include <string>

namespace engine {

class InstanceLock {
public:
    // False, with `error` saying why, when another process holds the lock or the lock file
    // cannot be made. Taking another file's lock lets go of the one held before.
    static bool Acquire(const std::string& file, std::string& error);
    static void Release();
    // Lets go, so a test run as one process holds no folder of an earlier test.
    static void ResetStatics() { Release(); }

private:
    static inline int fd = -1;
    static inline std::string heldFile;
};

}  // namespace engine
