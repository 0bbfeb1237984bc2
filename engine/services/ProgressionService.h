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
    // The public game key identifies the game; the secret key, when one is given, signs what
    // is sent and is never written anywhere.
    virtual void Initialize(const std::string& gameKey, const std::string& secretKey) {
        (void)gameKey;
        (void)secretKey;
    }
    virtual void TrackProgression(ProgressionStatus status, const std::string& progression) = 0;
};

class LocalProgressionService : public ProgressionService {
public:
    struct Entry {
        ProgressionStatus status = ProgressionStatus::Start;
        std::string progression;
        float realtime = 0.0f;
    };
    void Initialize(const std::string& gameKey, const std::string& secretKey) override;
    void TrackProgression(ProgressionStatus status, const std::string& progression) override;
    const std::vector<Entry>& Events() const { return events; }
    bool IsInitialized() const { return initialized; }
    bool HasSecretKey() const { return hasSecret; }

private:
    bool initialized = false;
    bool hasSecret = false;
    std::vector<Entry> events;
};

}  // namespace engine
