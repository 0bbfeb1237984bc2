#pragma once
// Base of the shields: what the combat controller asks of the equipped shield (may a block
// start, a blocked hit, the fight's start and end, a knock-out) and the shield's numbers, read
// from its item. The base agrees to every block and lets no damage through its own arithmetic;
// the plain shield's blocking arithmetic lives in the controller.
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
    // The damage that passes; blocking comes back false when the hit ended the block.
    virtual float OnTakeDamage(float damage, bool perfect, DamageType damageType, bool& blocking);
    virtual void TryPlayEnergyBlockedSound(bool /*perfect*/) {}

    float GetDefense() const;
    float GetEnergy() const;
    float GetRegenerationSpeed() const;

    ShieldType shieldType = ShieldType::DEFAULT;
    bool active = false;  // raised
};

}  // namespace game
