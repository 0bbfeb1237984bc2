/*
 * Logs the app id from the settings when SocialSdk is on; with the switch off the component
 * destroys itself and logs nothing.
 */
#include "game/services/kit/SocialSdkManager.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/services/kit/QirvoSDKSettings.h"

namespace game {

void SocialSdkManager::Start() {
    const QirvoSDKSettings& s = QirvoSDKSettings::Load();
    if (!s.SocialSdk) {
        engine::Destroy(this);
        return;
    }
    engine::Log::Info("Social SDK initialised; app " + s.socialSdkAppId + " activated");
}

}  // namespace game
