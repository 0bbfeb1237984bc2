/*
 * Starts and stops a boss's audio sources for the concrete sound managers, skipping a source that
 * isn't set.
 */
#include "game/monsters/bosses/EnemySoundManagerAbstract.h"

#include "engine/audio/AudioSource.h"
#include "game/core/save/PrefsSettings.h"

namespace game {

void EnemySoundManagerAbstract::PlaySource(engine::AudioSource* source) {
    if (!source || !PrefsSettings::sound) return;
    source->Stop();
    source->Play();
}

// Ignores the sound setting, so a loop begun before it was switched off still ends.
void EnemySoundManagerAbstract::StopSource(engine::AudioSource* source) {
    if (source) source->Stop();
}

void EnemySoundManagerAbstract::StopLoops() {
    StopSource(_continuingSound.Get());
    StopSource(_chargeSound.Get());
}

}  // namespace game
