/*
 * Brings remote settings into RemoteConfigValues and tells the waiting subscribers. Start sets up
 * messaging and, if the service is enabled, begins a chain of callbacks: dependency check,
 * defaults, fetch, activation, copying of values, and the raise. A step that fails ends the chain,
 * and the values keep what they held. After the raise, a delayed routine may report the player's
 * A/B test group.
 */
#include "game/services/kit/CloudServicesManager.h"

#include <fmt/format.h>

#include <memory>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/Services.h"
#include "game/core/save/RemoteRange.h"
#include "game/services/kit/QirvoSDKSettings.h"
#include "game/services/kit/RemoteConfigValues.h"

namespace game {

namespace {

using V = engine::RemoteConfig::Value;

// The kit's ten keys first, then the custom defaults in their order.
engine::RemoteConfig::Defaults BuildDefaults(const QirvoSDKSettings& s) {
    // The test entries double as markers for "not in a test": SendAttributionTestEventWithDelay
    // compares against the same literals, so a default changed here must be changed there too.
    // Otherwise an untouched default would be reported as a test value.
    engine::RemoteConfig::Defaults d = {
        {"int_grace_time", V(s.int_grace_time)},
        {"int_grace_level", V(s.int_grace_level)},
        {"cooldown_between_INTs", V(s.cooldown_between_INTs)},
        {"cooldown_after_RVs", V(s.cooldown_after_RVs)},
        {"show_int_if_fail", V(false)},
        {"int_in_stage", V(false)},
        {CloudServicesManager::kAbGroupKey, V(std::string(CloudServicesManager::kAbGroupKey))},
        {"test_name", V(std::string("value"))},
        {"test_id", V(std::string("value"))},
        {"test_parameter", V(std::string("grace"))},
        {"is_baseline", V(true)},
        {"test_value", V(int64_t{0})},
    };
    for (const StringValueModel& v : s.customRemoteConfig.stringValues) d.emplace_back(v.valueName, V(v.defaultValue));
    for (const BooleanValueModel& v : s.customRemoteConfig.booleanValues) d.emplace_back(v.valueName, V(v.defaultValue));
    for (const NumberValueModel& v : s.customRemoteConfig.numberValues)
        d.emplace_back(v.valueName, V(static_cast<double>(v.defaultValue)));
    return d;
}

}  // namespace

void CloudServicesManager::Start() {
    engine::CloudMessaging& messaging = engine::Services::GetCloudMessaging();
    // The messaging callbacks and the topic are set before the service switch is read, so they
    // remain even if the manager removes itself below. They capture nothing and do not depend on
    // it.
    messaging.onTokenReceived = [](const std::string&) { engine::Log::Info("Cloud messaging token received"); };
    messaging.onMessageReceived = [](const std::string& message) {
        engine::Log::Info("Notification received: " + message);
    };
    messaging.SubscribeTopic("Qirvo");
    settings = &QirvoSDKSettings::Load();
    if (!settings->CloudServices) {
        engine::Destroy(this);
        return;
    }
    StartRemoteConfig();
    // Holds a reference that can be tested rather than a bare pointer, since the manager may be
    // destroyed before the values arrive. An empty token means no routine is started.
    OnRemoteConfigValuesReceived.emplace_back([self = engine::Ref<CloudServicesManager>(this)] {
        CloudServicesManager* m = self.Get();
        if (m && !QirvoSDKSettings::Load().attributionTestEventToken.empty())
            m->StartRoutine(m->SendAttributionTestEventWithDelay());
    });
}

void CloudServicesManager::StartRemoteConfig() {
    // A copy for the worker: it reads nothing the main thread may change meanwhile.
    auto defaultsFrom = std::make_shared<const QirvoSDKSettings>(*settings);
    engine::Services::GetRemoteConfig().CheckAndFixDependenciesAsync(
        [defaultsFrom](engine::RemoteConfig::DependencyStatus status) {
            // Ends the chain: no defaults are set, nothing is fetched and the subscribers are not
            // called. The log entry is posted to the main thread.
            if (status != engine::RemoteConfig::DependencyStatus::Available) {
                engine::MainThreadQueue::Post([] {
                    engine::Log::Error("Could not resolve all remote configuration dependencies: Unavailable");
                });
                return;
            }
            auto defaults = std::make_shared<engine::RemoteConfig::Defaults>(BuildDefaults(*defaultsFrom));
            // The defaults are built before this point and only handed over on the main thread,
            // where their content is moved out once.
            engine::MainThreadQueue::Post([defaults] {
                engine::Services::GetRemoteConfig().SetDefaults(std::move(*defaults));
                // Set only when the defaults are in place, and the fetch starts last, so code that
                // sees the flag can already read every default.
                IsInitialized = true;
                OnDefaultsSet();
            });
        });
}

void CloudServicesManager::OnDefaultsSet() {
    engine::Log::Info("Fetching data...");
    // The manager may be gone when the answer comes; the answer needs nothing of it.
    engine::Services::GetRemoteConfig().FetchAsync(&CloudServicesManager::OnFetched);
}

// The argument only chooses the log text; what happens next depends on the last fetch status.
// Values are copied only if that is a success and Activate also returns true.
void CloudServicesManager::OnFetched(bool success) {
    engine::Log::Info(success ? "Fetch completed successfully!" : "Fetch encountered an error.");
    engine::RemoteConfig& remote = engine::Services::GetRemoteConfig();
    switch (remote.LastFetchStatus()) {
        case engine::RemoteConfig::FetchStatus::Success:
            if (remote.Activate()) OnActivated();
            break;
        case engine::RemoteConfig::FetchStatus::Pending:
            engine::Log::Info("Latest Fetch call still pending.");
            break;
        case engine::RemoteConfig::FetchStatus::Failure:
            if (remote.LastFetchFailureReason() == engine::RemoteConfig::FailureReason::Throttled)
                engine::Log::Info("Fetch throttled until " + remote.ThrottledEndTime());
            else
                engine::Log::Info("Fetch failed for unknown reason");
            break;
    }
}

void CloudServicesManager::OnActivated() {
    engine::RemoteConfig& remote = engine::Services::GetRemoteConfig();
    engine::Log::Info(fmt::format("Remote data loaded and ready (last fetch time {}).", remote.LastFetchTime()));
    // Advert pauses in seconds, up to a day; the grace level as any level the game reaches.
    auto seconds = [&remote](const char* key, double& field) {
        const double value = remote.GetDouble(key);
        if (RemoteRange::Accept(key, value, 0.0, 86400.0)) field = value;
    };
    seconds("int_grace_time", RemoteConfigValues::int_grace_time);
    if (const int64_t level = remote.GetLong("int_grace_level");
        RemoteRange::Accept("int_grace_level", level, int64_t{0}, int64_t{1000000}))
        RemoteConfigValues::int_grace_level = level;
    seconds("cooldown_between_INTs", RemoteConfigValues::cooldown_between_INTs);
    seconds("cooldown_after_RVs", RemoteConfigValues::cooldown_after_RVs);
    RemoteConfigValues::show_int_if_fail = remote.GetBool("show_int_if_fail");
    RemoteConfigValues::int_in_stage = remote.GetBool("int_in_stage");
    // Comes after all fields are written, because subscribers read them at once; the advert timer,
    // for one, starts from int_grace_time.
    RaiseRemoteConfigValuesReceived();
}

// Waits six seconds, then collects only the test values that differ from their defaults. The event
// needs two of them: a changed test_name alone is not sent, but together with is_baseline false it
// is.
engine::Routine CloudServicesManager::SendAttributionTestEventWithDelay() {
    co_await engine::WaitSeconds{6.0f};
    const engine::RemoteConfig& remote = engine::Services::GetRemoteConfig();
    engine::AttributionEvent e(QirvoSDKSettings::Load().attributionTestEventToken);
    if (std::string v = remote.GetString(kAbGroupKey); v != kAbGroupKey) e.AddCallbackParameter(kAbGroupKey, v);
    if (std::string v = remote.GetString("test_name"); v != "value") e.AddCallbackParameter("test_name", v);
    if (std::string v = remote.GetString("test_id"); v != "value") e.AddCallbackParameter("test_id", v);
    if (std::string v = remote.GetString("test_parameter"); v != "grace") e.AddCallbackParameter("test_parameter", v);
    if (!remote.GetBool("is_baseline")) e.AddCallbackParameter("is_baseline", "False");
    if (const int64_t v = remote.GetLong("test_value"); v != 0) e.AddCallbackParameter("test_value", std::to_string(v));
    // One differing value is no test group of its own.
    if (e.callbackParameters.size() >= 2) {
        engine::Services::GetAttribution().TrackEvent(e);
        engine::Log::Info("A/B test attribution event sent");
    }
    // Logged whether or not the test event was sent.
    engine::Services::GetAnalytics().LogEvent(kCampaignEventPrefix + engine::Services::GetAttribution().Campaign());
}

void CloudServicesManager::RaiseRemoteConfigValuesReceived() {
    // Moved out first: a handler that subscribes again must not be called in this round.
    std::vector<std::function<void()>> handlers = std::move(OnRemoteConfigValuesReceived);
    // A subscription is good for one raise; whoever wants the next one has to subscribe again.
    // Clearing makes the moved-from list definitely empty before handlers can add to it.
    OnRemoteConfigValuesReceived.clear();
    for (auto& h : handlers)
        if (h) h();
}

}  // namespace game
