/*
 * Initialises the progression service with the Android keys from the settings, or removes the
 * component when the service is switched off.
 */
#include "game/services/kit/ProgressionAnalyticsManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "game/services/kit/QirvoSDKSettings.h"

namespace game {

void ProgressionAnalyticsManager::Start() {
    const QirvoSDKSettings& s = QirvoSDKSettings::Load();
    if (!s.ProgressionAnalytics) {
        engine::Destroy(this);
        // Destroy doesn't leave the function, so this return is what keeps the service from being
        // initialised.
        return;
    }
    engine::Services::GetProgression().Initialize(s.progressionAnalyticsAndroidGameKey,
                                                  s.progressionAnalyticsAndroidSecretKey);
}

}  // namespace game
