/*
 * Registers log-only audio advert handlers if the settings allow them, and otherwise removes its
 * own component.
 */
#include "game/services/kit/AudioAdManager.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/services/kit/QirvoSDKSettings.h"

namespace game {

void AudioAdManager::Start() {
    if (!QirvoSDKSettings::Load().AudioAds) {
        engine::Destroy(this);
        return;
    }
    OnPlayAudioRewardedAd = [] { engine::Log::Info("Audio advert: rewarded asked for; none is served"); };
    OnPlayAudioInterstitialdAd = [] { engine::Log::Info("Audio advert: interstitial asked for; none is served"); };
}

// The handlers are static and would outlive the component, so they are withdrawn with it.
void AudioAdManager::OnDestroy() {
    OnPlayAudioRewardedAd = nullptr;
    OnPlayAudioInterstitialdAd = nullptr;
}

}  // namespace game
