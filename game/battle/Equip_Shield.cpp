/*
 * Supplies the plain shield's behaviour: every block is accepted and no damage gets through.
 */
#include "game/battle/Equip_Shield.h"

namespace game {

using CT = EquipmentSpecCompareType;

bool Equip_Shield::CheckBlockStart() {
    active = true;
    return true;
}

void Equip_Shield::OnBlockEnd() {
    active = false;
}

float Equip_Shield::OnTakeDamage(float /*damage*/, bool /*perfect*/, DamageType /*damageType*/,
                                 bool& /*blocking*/) {
    // The blocking flag is left untouched, so a hit does not end the block.
    return 0.0f;
}

float Equip_Shield::GetDefense() const {
    // All three getters divide by the same constant, which keeps their values comparable.
    return Spec(CT::Defense) / DAMAGE_DISPLAY_SCALE;
}

float Equip_Shield::GetEnergy() const {
    return Spec(CT::Energy) / DAMAGE_DISPLAY_SCALE;
}

float Equip_Shield::GetRegenerationSpeed() const {
    return Spec(CT::Regeneration) / DAMAGE_DISPLAY_SCALE;
}

}  // namespace game
