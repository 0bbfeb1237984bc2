#pragma once
// The remote-configuration service, local stand-in. Remote values come from a JSON object
// file (key to text, bool or number; an object or array value reads as its JSON text), read
// when a fetch completes; without a file the fetch succeeds with no values, so every key
// reads its default. Completions run on the main thread, from Poll(), which a ServicePump
// calls every frame: a fetch completes `fetchDelaySeconds` of real time after it was asked,
// defaults are taken at the next poll. Offline, a fetch never completes.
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

    // `file` empty: no remote values. Clears every default, value and pending completion.
    static void Configure(std::string file, bool offline);
    static void SetDefaults(Defaults defaults);
    // Replaces the whole set of defaults at the next poll, then calls `done`.
    static void SetDefaultsAsync(Defaults defaults, Completion done);
    static void FetchAsync(Completion done);
    // Makes the fetched values current; false when nothing was fetched.
    static bool Activate();
    static bool IsOffline() { return offline; }

    // The current value of a key: the activated remote value, else the default, else
    // empty, false or 0. A value that does not convert to the type asked reads as the
    // default's conversion (or the zero value); integers clamp to the 64-bit range.
    static std::string GetString(std::string_view key);
    static bool GetBool(std::string_view key);
    static int64_t GetLong(std::string_view key);
    static double GetDouble(std::string_view key);

    // Runs the completions that are due, in the order they were asked.
    static void Poll(double realtimeNow);
    static inline double fetchDelaySeconds = 1.0;
    // Unconfigured: no file, online, nothing set or pending, the default fetch delay.
    static void ResetStatics();

private:
    struct Pending {
        double dueAt = 0.0;  // < 0: at the next poll
        std::function<void()> run;
    };
    using Map = std::map<std::string, Value, std::less<>>;
    static const Value* Find(std::string_view key);
    static bool ReadFile(Map& out);

    static inline std::string sourceFile;
    static inline bool offline = false;
    static inline Map defaults;
    static inline Map active;
    static inline std::optional<Map> fetched;
    static inline std::vector<Pending> pending;
};

}  // namespace engine
