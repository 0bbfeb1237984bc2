/*
 * Picks, creates and tests the data folder, and keeps its path in static state. Use notes which
 * folders are absent, creates them and writes a probe file; only after that does it set the path
 * and the list of created folders, so a failed call leaves both as they were. Abandon works from
 * that list, and File gives names only once a Use has succeeded.
 */
#include "engine/platform/DataFolder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace engine {

std::string DataFolder::DefaultPath(std::string_view programName) {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/" + std::string(programName);
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/" + std::string(programName);
    return {};
}

bool DataFolder::Use(const std::string& folder, std::string& error) {
    namespace fs = std::filesystem;
    if (folder.empty()) {
        error = "no data folder given and neither XDG_DATA_HOME nor HOME is set";
        return false;
    }
    std::error_code ec;
    // The folders this call will create, deepest first, removed again on failure so that
    // nothing is left behind. Only empty folders are removed, so nothing else can go.
    std::vector<fs::path> missing;
    // Climbs until something exists: for /a/b/c where only /a is there, the list is /a/b/c, /a/b.
    // The order matters for removal, as a parent is empty only once its child is gone.
    for (fs::path p = fs::path(folder).lexically_normal(); p.has_relative_path(); p = p.parent_path()) {
        if (!p.has_filename()) continue;  // a trailing separator
        // The link itself is looked at, so a dangling link counts as present and is never listed
        // for removal.
        const bool absent = fs::symlink_status(p, ec).type() == fs::file_type::not_found;
        // A name too long to look up does not end the climb, since folders above it may be missing
        // too.
        if (!absent && ec != std::errc::filename_too_long) break;
        missing.push_back(p);
    }
    const auto undo = [&missing] {
        for (const fs::path& p : missing) {
            std::error_code ignored;
            fs::remove(p, ignored);
        }
    };
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        error = "cannot create the data folder " + folder + (ec ? ": " + ec.message() : "");
        undo();
        return false;
    }
    // A probe file: permissions alone do not tell (read-only mounts, root squash).
    const std::string probe = folder + "/.write-probe-" + std::to_string(::getpid());
    bool writable = false;
    if (std::FILE* f = std::fopen(probe.c_str(), "w")) {
        const bool wrote = std::fputc('x', f) != EOF;
        // Buffered output may fail only at the close, on a full disk for instance, so both results
        // count; fclose stands first so that it runs even after a failed write.
        writable = (std::fclose(f) == 0) && wrote;
    }
    if (!writable) {
        error = "the data folder " + folder + " cannot be written";
        // The probe goes before the undo, which can remove only empty folders.
        std::remove(probe.c_str());
        undo();
        return false;
    }
    std::remove(probe.c_str());
    path = folder;
    created.clear();
    for (const fs::path& p : missing)
        created.push_back(p.string());
    return true;
}

void DataFolder::Abandon() {
    for (const std::string& p : created) {
        std::error_code ignored;
        std::filesystem::remove(p, ignored);  // only an empty folder goes
    }
    created.clear();
    path.clear();
}

std::string DataFolder::File(std::string_view name) {
    if (path.empty()) return {};
    return path + "/" + std::string(name);
}

}  // namespace engine
