#pragma once
// Progression analytics: start, completion and failure of a named stage of play.
// The local one records what it was asked, for tests and diagnostics.
#include <string>
#include <vector>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };

class ProgressionService {
public:
    virtual ~ProgressionService() = default;
    virtual void TrackProgression(ProgressionStatus status, const std::string& progression) = 0;
};

class LocalProgressionService : public ProgressionService {
public:
    struct Entry {
        ProgressionStatus status = ProgressionStatus::Start;
        std::string progression;
        float realtime = 0.0f;
    };
    void TrackProgression(ProgressionStatus status, const std::string& progression) override;
    const std::vector<Entry>& Events() const { return events; }

private:
    std::vector<Entry> events;
};

}  // namespace engine
