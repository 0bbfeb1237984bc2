/*
 * Reads a bounded regular file into a string. The file is opened first and then checked through
 * its descriptor, so what is checked is what is read, even if the path is replaced meanwhile. The
 * size limit is tested before the read and again as bytes arrive.
 */
#include "engine/platform/SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

bool SmallFile::Read(const std::string& path, size_t maxBytes, std::string& out, std::string& error) {
    out.clear();
    // Non-blocking, so that opening a pipe with no writer returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    struct stat st {};
    bool ok = false;
    if (::fstat(fd, &st) != 0) {
        error = std::string("cannot be read: ") + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        error = "is not a regular file";
    } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        error = "is larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        // Read one byte past the limit, so a file that grows meanwhile is refused as well.
        out.resize(static_cast<size_t>(st.st_size) + 1);
        // The spare byte lets an unchanged file end without growing the buffer: 10 bytes get room
        // for 11, the first read can fill 10 and the next returns 0.
        size_t used = 0;
        ok = true;
        for (;;) {
            // Full means the file has grown, so the buffer goes to its largest size. It cannot
            // fill again here, as passing maxBytes ends the loop; a read with no room left would
            // return 0 and look like the end of the file.
            if (used == out.size()) out.resize(maxBytes + 1);
            const ssize_t n = ::read(fd, out.data() + used, out.size() - used);
            // A signal interrupted the read before any data came; try again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = std::string("cannot be read: ") + std::strerror(errno);
                ok = false;
                break;
            }
            if (n == 0) break;
            used += static_cast<size_t>(n);
            if (used > maxBytes) {
                error = "is larger than " + std::to_string(maxBytes) + " bytes";
                ok = false;
                break;
            }
        }
        // Trims the spare room, or drops a partial read so that a failure leaves `out` empty.
        out.resize(ok ? used : 0);
    }
    ::close(fd);
    return ok;
}

}  // namespace engine
