#pragma once
// The boss's own audio sources (teasing, the attacks' sounds and loops), played on request of
// the boss and of its animation events. Like every other effect they stay silent while the
// game's sound setting is off, and the looping ones stop when the boss is knocked out or the
// fight is cleaned up, so no loop outlives its fight.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class EnemySoundManagerAbstract : public engine::Behaviour {
public:
    virtual void Tease() = 0;
    virtual void Blocking() = 0;
    virtual void Dodging() = 0;
    virtual void ShotFromGun() = 0;
    virtual void StartPlayContinuingSound() = 0;
    virtual void StopPlayContinuingSound() = 0;
    virtual void StartPlayChargingSound() = 0;
    virtual void StopPlayChargingSound() = 0;
    virtual void UnavoidableSound() = 0;
    virtual void StartPlayComboSound() = 0;
    virtual void StopPlayComboSound() = 0;
    virtual void StartPlayCounterSound() = 0;
    virtual void StopPlayCounterSound() = 0;
    virtual void StartPlayShortSound() {}
    virtual void StopPlayShortSound() {}
    virtual void Knockout() = 0;
    virtual void Stunned() = 0;
    virtual void PlayFireBreathe() {}
    // The continuing, charging and fire-breath loops.
    virtual void StopLoops();

    // Restarts the source from its beginning, when sound effects are on.
    static void PlaySource(engine::AudioSource* source);
    static void StopSource(engine::AudioSource* source);

    engine::Ref<engine::AudioSource> _continuingSound;
    engine::Ref<engine::AudioSource> _teasingSound;
    engine::Ref<engine::AudioSource> _chargeSound;
    engine::Ref<engine::AudioSource> _unavoidableSound;
    engine::Ref<engine::AudioSource> _comboSource;
    std::vector<engine::AudioClipRef> _comboClips;
    engine::AudioClipRef _currentComboClip;
    engine::Ref<engine::AudioSource> _shortSound;
};

}  // namespace game
