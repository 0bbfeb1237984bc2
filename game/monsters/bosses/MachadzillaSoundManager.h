/*
 * Lists the sound events this boss answers; those with an empty body stay silent.
 */
#pragma once
// The mecha monster's sounds, with its fire breath.
#include "game/monsters/bosses/EnemySoundManagerAbstract.h"

namespace game {

class MachadzillaSoundManager : public EnemySoundManagerAbstract {
public:
    void Tease() override;
    void Blocking() override {}
    void Dodging() override {}
    void ShotFromGun() override {}
    void StartPlayContinuingSound() override;
    void StopPlayContinuingSound() override;
    void StartPlayChargingSound() override;
    void StopPlayChargingSound() override;
    void UnavoidableSound() override;
    void StartPlayComboSound() override {}
    void StopPlayComboSound() override {}
    void StartPlayCounterSound() override {}
    void StopPlayCounterSound() override {}
    void Knockout() override {}
    void Stunned() override {}
    void PlayFireBreathe() override;
    void StopLoops() override;

    // Started by PlayFireBreathe. There is no separate stop method for it here, so within this
    // class StopLoops is what ends it.
    engine::Ref<engine::AudioSource> _fireBreatheSound;
};

}  // namespace game
