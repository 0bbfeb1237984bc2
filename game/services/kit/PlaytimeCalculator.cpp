/*
 * Keeps the two play figures in QirvoSDK: the start count, loaded and raised once in Start, and
 * the play time, grown each frame by the frame's game time unless the application is paused.
 */
#include "game/services/kit/PlaytimeCalculator.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/services/kit/QirvoSDK.h"
#include "game/services/kit/QirvoSDKSettings.h"

namespace game {

void PlaytimeCalculator::Start() {
    settings = &QirvoSDKSettings::Load();
    // Read before the switch is tested, so the stored count is available even when counting is
    // off. With it on, a stored 4 becomes 5 and is saved at once.
    QirvoSDK::sessionNumber = static_cast<int>(engine::PlayerPrefs::GetFloat(kSessionKey, 0.0f));
    if (!settings->AttributionLevelEvent) {
        engine::Destroy(this);
        return;
    }
    ++QirvoSDK::sessionNumber;
    engine::PlayerPrefs::SetFloat(kSessionKey, static_cast<float>(QirvoSDK::sessionNumber));
    engine::PlayerPrefs::Save();
    engine::Log::Info(fmt::format("QirvoSDK.sessionNumber {}", QirvoSDK::sessionNumber));
}

void PlaytimeCalculator::Update() {
    if (isCalculatingTimer) QirvoSDK::currentPlayTime += engine::Time::DeltaTime();
}

void PlaytimeCalculator::OnApplicationPause(bool paused) {
    isCalculatingTimer = !paused;
}

}  // namespace game
