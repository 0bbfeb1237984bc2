#pragma once
// The analytics service: named events without parameters. The local stand-in appends each
// event as one JSON object a line, with its name and the game time, to the event log file;
// without a file (tests, tools) it keeps the events in memory, to be read back: it records
// what it was asked, for tests and diagnostics.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(std::string_view eventName) = 0;
};

class LocalAnalytics : public Analytics {
public:
    // `file` empty: keep events in memory. Clears the events kept so far.
    void Configure(std::string file);
    void LogEvent(std::string_view eventName) override;
    const std::vector<std::string>& EventsInMemory() const { return memory; }
    // Forgets the events kept in memory but keeps their room, so that a long run that reads
    // them off now and then records its next events without allocating.
    void ClearMemory();
    const std::string& File() const { return path; }

private:
    std::string path;
    std::vector<std::string> memory;
    std::vector<std::string> spare;  // cleared records, their storage kept for the next events
    std::string line;  // the line being written, its room kept for the next event
    bool reportedFailure = false;
};

}  // namespace engine
