#include "game/battle/Equip_Shield.h"

#include "game/battle/equipment/EquipItem.h"

namespace game {

namespace {
float StoredSpec(const engine::Ref<EquipItem>& item, EquipmentSpec::CompareType type) {
    return item ? item->GetSpecValue(type) : -1.0f;
}
}  // namespace

bool Equip_Shield::CheckBlockStart() {
    active = true;
    return true;
}

void Equip_Shield::OnBlockEnd() {
    active = false;
}

float Equip_Shield::OnTakeDamage(float /*damage*/, bool /*perfect*/, DamageType /*damageType*/,
                                 bool& /*blocking*/) {
    return 0.0f;
}

float Equip_Shield::GetDefense() const {
    return StoredSpec(equipItem, EquipmentSpec::CompareType::Defense) / DAMAGE_DISPLAY_SCALE;
}

float Equip_Shield::GetEnergy() const {
    return StoredSpec(equipItem, EquipmentSpec::CompareType::Energy) / DAMAGE_DISPLAY_SCALE;
}

float Equip_Shield::GetRegenerationSpeed() const {
    return StoredSpec(equipItem, EquipmentSpec::CompareType::Regeneration) / DAMAGE_DISPLAY_SCALE;
}

}  // namespace game
