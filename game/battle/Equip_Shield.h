#pragma once
// Base of the shield components. The combat controller asks it whether a block may start, tells
// it when the block ends and passes it the hits taken while blocking.
#include "game/battle/AbstractEquipment.h"
#include "game/battle/ShieldType.h"
#include "game/enemies/DamageType.h"

namespace game {

class Equip_Shield : public AbstractEquipment {
public:
    void Init() override {}
    void SelectThisEquip() override {}
    void Unselect() override {}
    virtual void Disable() {}
    virtual void OnLevelStart() {}
    virtual void OnLevelFinish() {}
    virtual void OnKnockout() {}
    virtual bool CheckBlockStart();
    virtual void OnBlockEnd();
    // Returns the damage that gets through; blocking false ends the block.
    virtual float OnTakeDamage(float damage, bool perfect, DamageType damageType, bool& blocking);
    virtual void TryPlayEnergyBlockedSound(bool /*perfect*/) {}

    float GetDefense() const;
    float GetEnergy() const;
    float GetRegenerationSpeed() const;

    ShieldType shieldType = ShieldType::DEFAULT;
    bool active = false;
};

}  // namespace game
