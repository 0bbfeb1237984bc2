#include "game/core/SoundPlayer.h"

#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"

namespace game {

void SoundPlayer::Awake() {
    inst = this;
}

void SoundPlayer::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void SoundPlayer::WriteSound(bool enabled) {
    sourcesMuted = !enabled;
}

void SoundPlayer::OnFirebaseFetchComplete() {
    if (!PlayerPrefsController::musicNotDefined) return;
    PlayerPrefsController::musicNotDefined = false;
    PlayerPrefsController::WriteMusic(MyFirebaseRemoteConfig::music_enabled_by_default);
}

}  // namespace game
