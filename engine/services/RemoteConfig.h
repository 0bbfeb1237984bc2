#pragma once
// The remote-configuration service: typed values under string keys, posted defaults, and a
// fetch whose values become current when activated. Completions run on the main thread,
// from Poll(), which a ServicePump calls every frame.
//
// The local stand-in reads remote values from a JSON object file (key to text, bool or
// number; an object or array value reads as its JSON text) when a fetch completes; without
// a file the fetch succeeds with no values, so every key reads its default. A fetch
// completes `fetchDelaySeconds` of real time after it was asked, defaults are taken at the
// next poll. Offline, a fetch never completes. A file that cannot be read, is too large, is
// not a JSON object or nests too deeply fails the fetch with one log line. Its dependency
// check answers on a worker thread, as the platform's does.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class RemoteConfig {
public:
    using Value = std::variant<std::string, bool, int64_t, double>;
    using Defaults = std::vector<std::pair<std::string, Value>>;
    using Completion = std::function<void(bool success)>;
    enum class DependencyStatus { Available, Unavailable };
    enum class FetchStatus { Success, Pending, Failure };
    enum class FailureReason { Unknown, Throttled };

    virtual ~RemoteConfig() = default;
    // `onWorker` runs on another thread: it must hand anything it makes to the main thread.
    // A service with no dependencies of its own answers at once.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onWorker) {
        if (onWorker) onWorker(DependencyStatus::Available);
    }
    virtual FetchStatus LastFetchStatus() const { return FetchStatus::Success; }
    virtual FailureReason LastFetchFailureReason() const { return FailureReason::Unknown; }
    // Local date and time texts; empty before the first throttle or fetch.
    virtual std::string ThrottledEndTime() const { return {}; }
    virtual std::string LastFetchTime() const { return {}; }
    virtual void SetDefaults(Defaults defaults) = 0;
    // Replaces the whole set of defaults at the next poll, then calls `done`.
    virtual void SetDefaultsAsync(Defaults defaults, Completion done) = 0;
    virtual void FetchAsync(Completion done) = 0;
    // Makes the fetched values current; false when nothing was fetched.
    virtual bool Activate() = 0;

    // The current value of a key: the activated remote value, else the default, else
    // empty, false or 0. A value that does not convert to the type asked reads as the
    // default's conversion (or the zero value); integers clamp to the 64-bit range, and a
    // number that is not finite converts to nothing.
    virtual std::string GetString(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key) const = 0;
    virtual int64_t GetLong(std::string_view key) const = 0;
    virtual double GetDouble(std::string_view key) const = 0;

    // Runs the completions that are due, in the order they were asked.
    virtual void Poll(double realtimeNow) = 0;
};

class LocalRemoteConfig : public RemoteConfig {
public:
    LocalRemoteConfig() = default;
    LocalRemoteConfig(const LocalRemoteConfig&) = delete;
    LocalRemoteConfig& operator=(const LocalRemoteConfig&) = delete;
    ~LocalRemoteConfig() override;
    // `file` empty: no remote values. Clears every default, value and pending completion.
    void Configure(std::string file, bool offline);
    bool IsOffline() const { return offline; }

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onWorker) override;
    FetchStatus LastFetchStatus() const override { return fetchStatus; }
    FailureReason LastFetchFailureReason() const override { return FailureReason::Unknown; }
    std::string ThrottledEndTime() const override { return {}; }
    std::string LastFetchTime() const override { return lastFetchTime; }
    // Waits for the dependency check asked last, if it has not answered.
    void JoinWorker();

    DependencyStatus dependencies = DependencyStatus::Available;
    void SetDefaults(Defaults defaults) override;
    void SetDefaultsAsync(Defaults defaults, Completion done) override;
    void FetchAsync(Completion done) override;
    bool Activate() override;
    std::string GetString(std::string_view key) const override;
    bool GetBool(std::string_view key) const override;
    int64_t GetLong(std::string_view key) const override;
    double GetDouble(std::string_view key) const override;
    void Poll(double realtimeNow) override;

    double fetchDelaySeconds = 1.0;
    // Far above any real settings file; a larger file, or one that is not a regular file
    // (a device, a pipe), fails the fetch instead of stalling or exhausting the game.
    static constexpr size_t kMaxFileBytes = 1 << 20;

private:
    struct Pending {
        double dueAt = 0.0;  // < 0: at the next poll
        std::function<void()> run;
    };
    using Map = std::map<std::string, Value, std::less<>>;
    const Value* Find(std::string_view key) const;
    bool ReadFile(Map& out) const;

    std::string sourceFile;
    bool offline = false;
    Map defaults;
    Map active;
    std::optional<Map> fetched;
    std::vector<Pending> pending;
    FetchStatus fetchStatus = FetchStatus::Success;
    std::string lastFetchTime;
    uint64_t checkTicket = 0;  // 0: no check waited for
};

}  // namespace engine
