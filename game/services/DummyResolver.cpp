/*
 * Initialises the save store on waking, then registers a handler that passes the kit's
 * interstitial and cooldown settings to MyFirebaseRemoteConfig by name.
 */
#include "game/services/DummyResolver.h"

#include "engine/services/RemoteConfig.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/services/kit/CloudServicesManager.h"
#include "game/services/kit/RemoteConfigValues.h"

namespace game {

void DummyResolver::Awake() {
    PlayerPrefsController::Init();
    // Captures nothing, so the handler does not depend on this object still being there when the
    // event comes.
    CloudServicesManager::OnRemoteConfigValuesReceived.emplace_back([] {
        using V = engine::RemoteConfig::Value;
        // The values are read when the event fires, not when the handler is added.
        MyFirebaseRemoteConfig::GetMyValues({
            {"int_grace_time", V(RemoteConfigValues::int_grace_time)},
            {"int_grace_level", V(RemoteConfigValues::int_grace_level)},
            {"cooldown_between_INTs", V(RemoteConfigValues::cooldown_between_INTs)},
            {"cooldown_after_RVs", V(RemoteConfigValues::cooldown_after_RVs)},
            {"show_int_if_fail", V(RemoteConfigValues::show_int_if_fail)},
            {"int_in_stage", V(RemoteConfigValues::int_in_stage)},
        });
    });
}

}  // namespace game
