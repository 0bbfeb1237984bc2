/*
 * Appends a line through a stdio stream that lives for one call.
 */
#include "engine/platform/LineFile.h"

#include <cstdio>

namespace engine {

bool LineFile::Append(const std::string& path, std::string_view line) {
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (!f) return false;
    bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
    // Failures are gathered, not returned early, so the file is closed either way; fclose counts
    // too, as it flushes the buffer.
    ok = std::fputc('\n', f) != EOF && ok;
    return std::fclose(f) == 0 && ok;
}

}  // namespace engine
