/*
 * Opens the save store, then registers the remote-value read to run when the services kit reports
 * that values have arrived.
 */
#include "game/core/save/DummyResolver.h"

#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/services/kit/CloudServicesManager.h"

namespace game {

void DummyResolver::Awake() {
    PlayerPrefsController::Init();
    CloudServicesManager::OnRemoteConfigValuesReceived.emplace_back(
        [] { MyFirebaseRemoteConfig::GetMyValues(); });
}

}  // namespace game
