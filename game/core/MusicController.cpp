/*
 * Awake caches the audio source, then Start plays or stops it through SetEnabled.
 */
#include "game/core/MusicController.h"

#include "engine/scene/GameObject.h"
#include "game/core/save/PrefsSettings.h"

namespace game {

void MusicController::Awake() {
    inst = this;
    audioSource = GetComponent<engine::AudioSource>();
}

void MusicController::Start() {
    SetEnabled(PrefsSettings::music);
}

void MusicController::SetEnabled(bool enabled) {
    // With no source found in Awake, both settings do nothing.
    if (!audioSource) return;
    if (enabled)
        audioSource->Play();
    else
        audioSource->Stop();
}

}  // namespace game
