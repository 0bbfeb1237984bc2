/*
 * Serves typed configuration values from a local JSON file through the stages of a remote service.
 * FetchAsync queues a read that a later Poll performs, its result waits in fetched, and only
 * Activate makes it visible to the getters, which fall back to the defaults. Values keep the type
 * they had in the file and are converted on each read. Dependency checks run apart from this, on a
 * worker thread shared by all stores, and a ticket lets a store wait for its own.
 */
#include "engine/services/RemoteConfig.h"

#include <pthread.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/json/JsonParser.h"
#include "engine/log/Log.h"
#include "engine/platform/SmallFile.h"
#include "engine/services/DueWork.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
using Value = RemoteConfig::Value;

// Gives nothing when the value has no integer reading, so the caller can fall back. Fractions are
// cut towards zero and values beyond the range saturate.
std::optional<int64_t> ToLong(const Value& v) {
    if (const auto* i = std::get_if<int64_t>(&v)) return *i;
    if (const auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    double d = 0.0;
    if (const auto* dp = std::get_if<double>(&v)) {
        d = *dp;
    } else {
        const std::string& s = std::get<std::string>(v);
        int64_t i = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), i);
        // The whole string must be consumed to count as an integer. "42" returns here, while "3.9"
        // stops at the dot, is read again as a double below and ends as 3.
        if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return i;
        // Too many digits for 64 bits: the sign picks the limit to saturate at.
        if (ec == std::errc::result_out_of_range)
            return s[0] == '-' ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
        const auto [dend, dec] = std::from_chars(s.data(), s.data() + s.size(), d);
        if (dec != std::errc() || dend != s.data() + s.size() || s.empty()) return std::nullopt;
    }
    if (!std::isfinite(d)) return std::nullopt;
    // The bound is 2^63, the first double above the int64_t range. Casting such a value would be
    // undefined, so it is clamped first; "1e30" ends here.
    if (d >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
    if (d <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(d);
}

// Non-finite numbers ("nan", "inf") convert to nothing, so they read as the default.
std::optional<double> ToDouble(const Value& v) {
    if (const auto* d = std::get_if<double>(&v))
        return std::isfinite(*d) ? std::optional<double>(*d) : std::nullopt;
    if (const auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (const auto* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
    const std::string& s = std::get<std::string>(v);
    double d = 0.0;
    // The whole text must be a number: "1.5s", a leading space or a leading plus sign converts to
    // nothing.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

std::optional<bool> ToBool(const Value& v) {
    if (const auto* b = std::get_if<bool>(&v)) return *b;
    if (const auto* i = std::get_if<int64_t>(&v)) return *i != 0;
    if (const auto* d = std::get_if<double>(&v)) return *d != 0.0;
    std::string s = std::get<std::string>(v);
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (s == "true" || s == "1" || s == "t" || s == "yes" || s == "y" || s == "on") return true;
    if (s == "false" || s == "0" || s == "f" || s == "no" || s == "n" || s == "off" || s.empty())
        return false;
    return std::nullopt;
}

std::string ToText(const Value& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (const auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    // Prints the shortest digits that read back as the same double, so 0.1 stays "0.1" where
    // std::to_string would give "0.100000".
    return fmt::format("{}", std::get<double>(v));
}

// The dependency checks of every store run on one thread kept for the process. A thread of
// their own for each check cost a start-up more than all its other services (the stack
// mapped, the thread scheduled, then joined).
class CheckWorker {
public:
    // Never torn down: a store destroyed at exit may still wait on it. A forked child has no
    // thread behind the parent's worker (and its lock may have been held at the fork), so the
    // child makes its own on first use; the parent's stays reachable from `forsaken`.
    static CheckWorker& Get() {
        // The static makes the registration happen once per process; repeated calls would stack up
        // handlers.
        static const bool forkHandled = [] {
            pthread_atfork(nullptr, nullptr, [] {
                forsaken = instance;
                instance = nullptr;
            });
            return true;
        }();
        (void)forkHandled;
        if (!instance) instance = new CheckWorker();
        return *instance;
    }

    // The job's ticket, for WaitFor.
    uint64_t Run(std::function<void()> job) {
        std::lock_guard<std::mutex> lock(mutex);
        jobs.push_back(std::move(job));
        wake.notify_one();
        // Tickets start at 1, which leaves 0 free to mean that a store has no check running.
        return ++lastTicket;
    }

    // A ticket of a worker left behind by a fork is not waited for: its job never runs here.
    void WaitFor(uint64_t ticket) {
        std::unique_lock<std::mutex> lock(mutex);
        // If five tickets were issued before a fork, the child's worker starts with both counts at
        // 5: waiting for ticket 3 returns at once, and the child's first job, ticket 6, is waited
        // for until completed reaches 6.
        done.wait(lock, [&] { return ticket <= firstTicket || completed >= ticket; });
    }

private:
    CheckWorker() : firstTicket(lastTicket), completed(lastTicket) {
        std::thread([this] { Loop(); }).detach();
    }

    void Loop() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return !jobs.empty(); });
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            // The job runs unlocked, so other threads can queue work or start waiting meanwhile.
            lock.unlock();
            job();
            // Destroys what the job captured before it counts as completed, so a waiter never
            // resumes while those captures are still alive on this thread.
            job = nullptr;
            lock.lock();
            ++completed;
            done.notify_all();
        }
    }

    static inline CheckWorker* instance = nullptr;
    static inline CheckWorker* forsaken = nullptr;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    std::deque<std::function<void()>> jobs;
    // Tickets count on across the workers of a process, so one names its worker.
    static inline uint64_t lastTicket = 0;
    const uint64_t firstTicket;
    uint64_t completed;  // jobs end in the order they came
};
}  // namespace

LocalRemoteConfig::~LocalRemoteConfig() {
    JoinWorker();
}

void LocalRemoteConfig::JoinWorker() {
    if (!checkTicket) return;
    CheckWorker::Get().WaitFor(checkTicket);
    checkTicket = 0;
}

void LocalRemoteConfig::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onWorker) {
    // Finishing the earlier check first means one ticket per store is enough.
    JoinWorker();
    // The status is copied at the call, so the worker does not read the store. The callback runs
    // on the worker thread and must not call back into anything that joins, such as Poll or
    // Configure on this store: it would wait for its own job to end.
    checkTicket = CheckWorker::Get().Run([status = dependencies, onWorker = std::move(onWorker)] {
        if (onWorker) onWorker(status);
    });
}

// Returns the store to an empty state. Defaults go too, so they must be set after this call, and
// queued requests are dropped without their completions being called.
void LocalRemoteConfig::Configure(std::string file, bool isOffline) {
    JoinWorker();
    fetchStatus = FetchStatus::Success;
    lastFetchTime.clear();
    sourceFile = std::move(file);
    offline = isOffline;
    defaults.clear();
    active.clear();
    fetched.reset();
    pending.clear();
}

// Replaces the whole set rather than merging; a key given twice keeps its last value.
void LocalRemoteConfig::SetDefaults(Defaults values) {
    defaults.clear();
    for (auto& [k, v] : values)
        defaults.insert_or_assign(std::move(k), std::move(v));
}

void LocalRemoteConfig::SetDefaultsAsync(Defaults values, Completion done) {
    // A due time of -1 has already passed at any real time from 0 up, so the defaults take effect
    // in the next Poll, not at this call.
    pending.push_back({-1.0, [this, values = std::move(values), done = std::move(done)]() mutable {
                           SetDefaults(std::move(values));
                           if (done) done(true);
                       }});
}

void LocalRemoteConfig::FetchAsync(Completion done) {
    fetchStatus = FetchStatus::Pending;
    // The status stays Pending and the completion is never called.
    if (offline) return;  // the request never comes back
    pending.push_back(
        {Time::RealtimeSinceStartupPrecise() + fetchDelaySeconds, [this, done = std::move(done)] {
             // The file is read when the delay has passed, not when the fetch was asked. A failure
             // leaves earlier fetched values, active values and the last fetch time as they were.
             Map values;
             const bool ok = ReadFile(values);
             fetchStatus = ok ? FetchStatus::Success : FetchStatus::Failure;
             if (ok) {
                 fetched = std::move(values);
                 lastFetchTime = DateTime::Now().ToString();
             }
             // Called last, so a completion can call Activate at once and find the new values.
             if (done) done(ok);
         }});
}

bool LocalRemoteConfig::ReadFile(Map& out) const {
    // No file counts as a successful fetch of nothing; activating it leaves only the defaults.
    if (sourceFile.empty()) return true;
    std::string text, error;
    nlohmann::json doc;
    if (SmallFile::Read(sourceFile, kMaxFileBytes, text, error)) {
        const JsonParser::Result parsed = JsonParser::Parse(text, doc);
        if (parsed == JsonParser::Result::TooDeep)
            error = "nests deeper than " + std::to_string(JsonParser::kMaxDepth) + " levels";
        else if (parsed != JsonParser::Result::Ok || !doc.is_object())
            error = "is not a JSON object";
    }
    if (!error.empty()) {
        Log::Warning("Remote config file " + sourceFile + " " + error + "; the fetch failed");
        return false;
    }
    // Order matters: is_number_integer also holds for unsigned numbers, so those above INT64_MAX,
    // such as 9223372036854775808, are passed on to be kept as doubles. Arrays and objects are
    // stored as their JSON text, and a null is skipped so that its key reads as the default.
    for (const auto& [key, v] : doc.items()) {
        if (v.is_string())
            out.insert_or_assign(key, Value(v.get<std::string>()));
        else if (v.is_boolean())
            out.insert_or_assign(key, Value(v.get<bool>()));
        else if (v.is_number_integer() &&
                 !(v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT64_MAX)))
            out.insert_or_assign(key, Value(v.get<int64_t>()));
        else if (v.is_number())
            out.insert_or_assign(key, Value(v.get<double>()));
        else if (!v.is_null())
            out.insert_or_assign(key,
                                 Value(v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
    }
    return true;
}

// Replaces the active set as a whole, so a key absent from the new fetch goes back to its default.
// False means nothing was fetched since the last activation.
bool LocalRemoteConfig::Activate() {
    if (!fetched) return false;
    active = std::move(*fetched);
    // Moving from an optional leaves it engaged; without the reset a second call would activate a
    // moved-from map.
    fetched.reset();
    return true;
}

// Looks only at activated values. The pointer is good until the next Activate or Configure.
const RemoteConfig::Value* LocalRemoteConfig::Find(std::string_view key) const {
    if (const auto it = active.find(key); it != active.end()) return &it->second;
    return nullptr;
}

std::string LocalRemoteConfig::GetString(std::string_view key) const {
    if (const Value* v = Find(key)) return ToText(*v);
    const auto d = defaults.find(key);
    return d == defaults.end() ? std::string() : ToText(d->second);
}

// Falls through in steps: an active "maybe" is no boolean, so the default is tried, then false.
bool LocalRemoteConfig::GetBool(std::string_view key) const {
    if (const Value* v = Find(key))
        if (auto b = ToBool(*v)) return *b;
    const auto d = defaults.find(key);
    if (d == defaults.end()) return false;
    return ToBool(d->second).value_or(false);
}

// An active "abc" over a default of 5 reads as 5; 0 is left for a key with no usable value in
// either map.
int64_t LocalRemoteConfig::GetLong(std::string_view key) const {
    if (const Value* v = Find(key))
        if (auto i = ToLong(*v)) return *i;
    const auto d = defaults.find(key);
    if (d == defaults.end()) return 0;
    return ToLong(d->second).value_or(0);
}

double LocalRemoteConfig::GetDouble(std::string_view key) const {
    if (const Value* v = Find(key))
        if (auto x = ToDouble(*v)) return *x;
    const auto d = defaults.find(key);
    if (d == defaults.end()) return 0.0;
    return ToDouble(d->second).value_or(0.0);
}

void LocalRemoteConfig::Poll(double realtimeNow) {
    // A check's answer is waited for here, so that what it posts is run in the same frame.
    JoinWorker();
    if (pending.empty()) return;
    // The due entries are moved out first, so a completion can add to pending without disturbing
    // this loop. Entries already taken still run if one of them calls Configure.
    std::vector<Pending> due = TakeDue(pending, realtimeNow);
    for (Pending& p : due)
        p.run();
}

}  // namespace engine
