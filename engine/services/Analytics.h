#pragma once
// The analytics service, local stand-in: an event is one JSON object a line, with its name
// and the game time, appended to the event log file. Without a file (tests, tools) the
// events are kept in memory, to be read back: it records what it was asked, for tests and
// diagnostics.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Analytics {
public:
    // `file` empty: keep events in memory. Clears the events kept so far.
    static void Configure(std::string file);
    static void LogEvent(std::string_view eventName);
    static const std::vector<std::string>& EventsInMemory() { return memory; }
    static const std::string& File() { return path; }
    static void ResetStatics() { Configure({}); }

private:
    static inline std::string path;
    static inline std::vector<std::string> memory;
    static inline bool reportedFailure = false;
};

}  // namespace engine
