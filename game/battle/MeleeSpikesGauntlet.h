#pragma once
// Gauntlets worn in place of the robot's hand and lower arm: always shown, damaged robot or not.
#include "game/battle/MeleeWeapon.h"

namespace game {

class MeleeSpikesGauntlet : public MeleeWeapon {
public:
    void Prepare(bool handRight, MeleeWeaponParent* parent) override;
    void Disable() override;
};

}  // namespace game
