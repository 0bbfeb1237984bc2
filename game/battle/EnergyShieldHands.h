#pragma once
// The energy rules without a shield body: the robot's hands crackle while it blocks. It breaks
// silently and throws no debris. Having no body, it keeps the energy shield's hiding, level
// finish and knock-out as they are.
#include "engine/routine/Routine.h"
#include "game/battle/EnergyShield.h"

namespace game {

class EnergyShieldHands : public EnergyShield {
public:
    void Init() override;
    void SelectThisEquip() override;
    void Unselect() override;
    void OnLevelStart() override;
    bool CheckBlockStart() override;
    void OnBlockEnd() override;
    void TryPlayEnergyBlockedSound(bool /*perfect*/) override {}
    void Break() override;
    // No body to flash or tint: the energy shows on the block button only.
    void FlashOnHit() override {}
    void ShowEnergy() override;

private:
    void ElectroOn();
    void ElectroOff();
};

}  // namespace game
