/*
 * Lists the sound events this boss answers. Those without a body here are defined in the .cpp, and
 * those with an empty body leave the event silent.
 */
#pragma once
// The lizard king's sounds; its combo sounds avoid repeating the one played last.
#include "game/monsters/bosses/EnemySoundManagerAbstract.h"

namespace game {

class LizardKingSoundManager : public EnemySoundManagerAbstract {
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
    void StartPlayComboSound() override;
    // Does nothing, so a combo one-shot that has already started plays to its end.
    void StopPlayComboSound() override {}
    void StartPlayCounterSound() override {}
    void StopPlayCounterSound() override {}
    void StartPlayShortSound() override;
    void Knockout() override {}
    void Stunned() override {}
};

}  // namespace game
