/*
 * Holds one exclusive flock through a static descriptor: Acquire takes it without waiting, and
 * Release drops it by closing the descriptor, leaving the file on disk.
 */
#include "engine/platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

bool InstanceLock::Acquire(const std::string& file, std::string& error) {
    // Opening the held file again would give a second descriptor whose lock clashes with our own,
    // and the call would blame another copy.
    if (fd >= 0 && heldFile == file) return true;
    // Read-only is enough to lock, so a lock file left by another user still serves.
    const int opened = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
    if (opened < 0) {
        error = "cannot make the lock file " + file + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        const int why = errno;
        ::close(opened);
        error = why == EWOULDBLOCK
                    ? "another copy of the game is running on this data folder (it holds " + file + ")"
                    : "cannot lock " + file + ": " + std::strerror(why);
        return false;
    }
    // The old lock goes only once the new one is held, so a failed call keeps it.
    Release();
    fd = opened;
    heldFile = file;
    return true;
}

void InstanceLock::Release() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    heldFile.clear();
}

}  // namespace engine
