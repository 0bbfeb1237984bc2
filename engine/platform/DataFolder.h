#pragma once
// The player's data folder: the preference store, the remote-settings file and the event
// logs live here. The program chooses it once at start-up; everything else asks for a file
// in it by name.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataFolder {
public:
    // $XDG_DATA_HOME/<program>, else ~/.local/share/<program>; empty when neither is known.
    static std::string DefaultPath(std::string_view programName);
    // Creates the folder when missing and checks that a file can be written in it. On failure
    // the folder stays unset and `error` says why, for the program to report.
    static bool Use(const std::string& path, std::string& error);
    // Gives the folder up after a later step of the start-up failed: the folders Use created
    // are removed again when empty, and the folder is unset.
    static void Abandon();
    // Use created the folder itself, so whatever is in it is this run's own.
    static bool CreatedFolder() { return !created.empty(); }
    static const std::string& Path() { return path; }
    static bool IsSet() { return !path.empty(); }
    // A file in the folder; empty while no folder is set.
    static std::string File(std::string_view name);
    static void ResetStatics() {
        path.clear();
        created.clear();
    }

private:
    static inline std::string path;
    static inline std::vector<std::string> created;  // deepest first
};

}  // namespace engine
