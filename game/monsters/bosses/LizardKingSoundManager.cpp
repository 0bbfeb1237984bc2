/*
 * Plays the lizard king's sounds through the base's helpers, which restart a source from its
 * beginning; combo sounds instead overlap as one-shots and, given several clips, don't repeat the
 * last one.
 */
#include "game/monsters/bosses/LizardKingSoundManager.h"

#include "engine/resources/Prefabs.h"

#include "engine/audio/AudioSource.h"
#include "engine/random/Random.h"
#include "game/core/save/PrefsSettings.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"LizardKingSoundManager", engine::Prefabs::AddAs<LizardKingSoundManager>};
}  // namespace

void LizardKingSoundManager::Tease() { PlaySource(_teasingSound.Get()); }
void LizardKingSoundManager::StartPlayContinuingSound() { PlaySource(_continuingSound.Get()); }
void LizardKingSoundManager::StopPlayContinuingSound() { StopSource(_continuingSound.Get()); }
void LizardKingSoundManager::StartPlayChargingSound() { PlaySource(_chargeSound.Get()); }
void LizardKingSoundManager::StopPlayChargingSound() { StopSource(_chargeSound.Get()); }
void LizardKingSoundManager::UnavoidableSound() { PlaySource(_unavoidableSound.Get()); }
void LizardKingSoundManager::StartPlayShortSound() { PlaySource(_shortSound.Get()); }

void LizardKingSoundManager::StartPlayComboSound() {
    const int count = static_cast<int>(_comboClips.size());
    if (count == 0) return;
    // No clip has been played yet, so any may be drawn; the choice is kept for the next call to
    // compare with.
    if (!_currentComboClip) {
        _currentComboClip = _comboClips[static_cast<size_t>(engine::Random::Range(0, count))];
    } else if (count >= 2) {
        // Index 0 is tried first and a draw follows only while the candidate equals the last clip:
        // after clip 0 of three comes 1 or 2, after 2 comes 0. A single clip would loop forever
        // here, hence the count check.
        int index = 0;
        while (_comboClips[static_cast<size_t>(index)] == _currentComboClip) index = engine::Random::Range(0, count);
        _currentComboClip = _comboClips[static_cast<size_t>(index)];
    }
    // Overlapping earlier combo sounds, as a one-shot.
    if (_comboSource && PrefsSettings::sound) _comboSource->PlayOneShot(_currentComboClip);
}

}  // namespace game
