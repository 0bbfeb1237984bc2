#include "game/battle/MeleeWeaponParent.h"

#include "engine/scene/Transform.h"
#include "game/battle/MeleeWeapon.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/battle/equipment/EquipSlotsController.h"

namespace game {

void MeleeWeaponParent::Init(bool handRight_) {
    transform = &GetTransform();
    handRight = handRight_;
}

void MeleeWeaponParent::SetWeapon(MeleeWeapon* newWeapon) {
    if (MeleeWeapon* held = weapon.Get()) held->Disable();
    weapon = newWeapon;
    Prepare(false);
}

void MeleeWeaponParent::Prepare(bool checkSelected) {
    if (checkSelected) {
        const EquipSlotsController* slots = EquipSlotsController::inst.Get();
        const EquipSlot* slot =
            slots ? slots->Slot(handRight ? EquipSlotType::HAND_R : EquipSlotType::HAND_L) : nullptr;
        if (slot) {
            auto* melee = dynamic_cast<MeleeWeapon*>(slot->itemAbstractEquipment.Get());
            if (melee && melee->weaponType == WeaponType::MELEE) weapon = melee;
            if (!handRight && slot->selectedItem && slot->selectedItem->twoHandsWeapon) weapon = nullptr;
        }
    }
    if (MeleeWeapon* held = weapon.Get()) held->Prepare(handRight, this);
}

void MeleeWeaponParent::OnGoActive() {
    if (weapon) weapon->OnGoActive();
}

void MeleeWeaponParent::OnAttackPrepare() {
    if (weapon) weapon->OnAttackPrepare();
}

bool MeleeWeaponParent::OnAttackStart() {
    if (!weapon) return false;
    weapon->OnAttackStart();
    return true;
}

void MeleeWeaponParent::OnAttack() {
    if (weapon) weapon->OnAttack();
}

void MeleeWeaponParent::OnAttackBroken() {
    if (weapon) weapon->OnAttackBroken();
}

void MeleeWeaponParent::DisableWeapon() {
    if (weapon) weapon->Disable();
}

float MeleeWeaponParent::GetSplashRadius() const {
    return weapon ? weapon->splashRadius : 0.0f;
}

bool MeleeWeaponParent::GetOverridenHandScale(engine::Vector3& scale) const {
    if (!weapon || !weapon->overrideHandScale) return false;
    scale = weapon->manualHandScale;
    return true;
}

}  // namespace game
