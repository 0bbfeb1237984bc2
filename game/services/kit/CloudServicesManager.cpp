/*
 * Gives the remote configuration its defaults, starts a fetch and, once the values are activated,
 * copies the advert settings into the static RemoteConfigValues and calls the waiting subscribers.
 * The copy comes before the calls, so handlers read the new values. If the fetch or the activation
 * fails, neither happens and the subscribers stay in the list.
 */
#include "game/services/kit/CloudServicesManager.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "engine/time/DateTime.h"
#include "game/core/save/RemoteRange.h"
#include "game/services/kit/RemoteConfigValues.h"

namespace game {

void CloudServicesManager::Start() {
    using V = engine::RemoteConfig::Value;
    engine::RemoteConfig& config = engine::Services::GetRemoteConfig();
    // The four advert defaults come from this object's fields, so they must have their final
    // values before Start.
    config.SetDefaults({
        {"int_grace_time", V(int_grace_time)},
        {"int_grace_level", V(int_grace_level)},
        {"cooldown_between_INTs", V(cooldown_between_INTs)},
        {"cooldown_after_RVs", V(cooldown_after_RVs)},
        {"show_int_if_fail", V(false)},
        {"int_in_stage", V(false)},
        {"firebase_test", V(std::string("firebase_test"))},
        {"test_name", V(std::string("value"))},
        {"test_id", V(std::string("value"))},
        {"test_parameter", V(std::string("grace"))},
        {"is_baseline", V(true)},
        {"test_value", V(int64_t{0})},
    });
    // Set before the fetch is answered: it promises defaults, not remote values.
    IsInitialized = true;
    engine::Log::Info("Fetching data...");
    // The manager may be gone when the answer comes; the answer needs nothing of it.
    config.FetchAsync([](bool success) {
        if (!success) {
            engine::Log::Info("Fetch encountered an error.");
            engine::Log::Info("Fetch failed for unknown reason");
            return;
        }
        engine::Log::Info("Fetch completed successfully!");
        engine::RemoteConfig& remote = engine::Services::GetRemoteConfig();
        // When activation reports false, nothing is copied and no subscriber is called.
        if (!remote.Activate()) return;
        engine::Log::Info(fmt::format("Remote data loaded and ready (last fetch time {}).",
                                      engine::DateTime::Now().ToString()));
        // Advert pauses in seconds, up to a day; the grace level as any level the game reaches.
        auto seconds = [&remote](const char* key, auto& field) {
            const double value = remote.GetDouble(key);
            // A refused value leaves the field as it was: 90000 seconds is over the limit of
            // 86400, so the earlier pause stays.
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
        RaiseRemoteConfigValuesReceived();
    });
}

void CloudServicesManager::RaiseRemoteConfigValuesReceived() {
    // Moved out first: a handler that subscribes again must not be called in this round.
    std::vector<std::function<void()>> handlers = std::move(OnRemoteConfigValuesReceived);
    OnRemoteConfigValuesReceived.clear();
    for (auto& h : handlers)
        if (h) h();
}

}  // namespace game
