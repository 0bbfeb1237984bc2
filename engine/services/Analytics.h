#pragma once
// The analytics service: named events, without or with parameters (a name and a text or a
// number each). The local stand-in appends each event as one JSON object a line, with its
// name, its parameters and the game time, to the event log file;
// without a file (tests, tools) it keeps the events in memory, to be read back: it records
// what it was asked, for tests and diagnostics.
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Analytics {
public:
    virtual ~Analytics() = default;
    using Parameter = std::pair<std::string, std::variant<std::string, double>>;
    virtual void LogEvent(std::string_view eventName) = 0;
    // A service without parameters takes the name alone.
    virtual void LogEvent(std::string_view eventName, const std::vector<Parameter>& parameters) {
        (void)parameters;
        LogEvent(eventName);
    }
};

class LocalAnalytics : public Analytics {
public:
    // `file` empty: keep events in memory. Clears the events kept so far.
    void Configure(std::string file);
    void LogEvent(std::string_view eventName) override;
    // In memory the event's name is kept as for a plain event, and its line beside it.
    void LogEvent(std::string_view eventName, const std::vector<Parameter>& parameters) override;
    const std::vector<std::string>& EventsInMemory() const { return memory; }
    const std::vector<std::string>& ParameterLinesInMemory() const { return parameterLines; }
    // Forgets the events kept in memory but keeps their room, so that a long run that reads
    // them off now and then records its next events without allocating.
    void ClearMemory();
    const std::string& File() const { return path; }

private:
    std::string path;
    std::vector<std::string> memory;
    std::vector<std::string> parameterLines;
    std::vector<std::string> spare;  // cleared records, their storage kept for the next events
    std::string line;  // the line being written, its room kept for the next event
    bool reportedFailure = false;
};

}  // namespace engine
