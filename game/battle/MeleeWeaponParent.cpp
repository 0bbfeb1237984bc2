/*
 * Connects one hand to at most one melee weapon and forwards attack calls to it while the
 * reference is set. Init fixes the side, which selects the equipment slot and is handed to the
 * weapon on Prepare. SetWeapon swaps weapons directly, while Prepare with checkSelected set
 * rereads the slot before arming.
 */
#include "game/battle/MeleeWeaponParent.h"

#include "game/battle/MeleeWeapon.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/battle/equipment/EquipSlotsController.h"

namespace game {

void MeleeWeaponParent::Init(bool handRightValue) {
    handRight = handRightValue;
}

void MeleeWeaponParent::SetWeapon(MeleeWeapon* newWeapon) {
    // Done before the reference is replaced, as the old weapon could not be reached through it
    // afterwards. Passing the held weapon again disables it and then prepares it afresh.
    if (MeleeWeapon* held = weapon.Get()) held->Disable();
    weapon = newWeapon;
    Prepare(false);
}

void MeleeWeaponParent::Prepare(bool checkSelected) {
    if (checkSelected) {
        if (const EquipSlotsController* slots = EquipSlotsController::inst.Get()) {
            const EquipSlot* slot = slots->equipSlots[handRight ? 0 : 1].Get();
            if (slot) {
                auto* melee = dynamic_cast<MeleeWeapon*>(slot->itemAbstractEquipment.Get());
                if (melee && melee->weaponType == WeaponType::MELEE) weapon = melee;
                // Comes after the assignment above so that it can override it. Otherwise, a slot
                // without a melee weapon leaves the held one as it was.
                if (!handRight && slot->selectedItem && slot->selectedItem->twoHandsWeapon) weapon = nullptr;
            }
        }
    }
    if (MeleeWeapon* held = weapon.Get()) held->Prepare(handRight, this);
}

void MeleeWeaponParent::OnGoActive() {
    if (MeleeWeapon* held = weapon.Get()) held->OnGoActive();
}

void MeleeWeaponParent::OnAttackPrepare() {
    if (MeleeWeapon* held = weapon.Get()) held->OnAttackPrepare();
}

bool MeleeWeaponParent::OnAttackStart() {
    MeleeWeapon* held = weapon.Get();
    if (!held) return false;
    held->OnAttackStart();
    return true;
}

void MeleeWeaponParent::OnAttack() {
    if (MeleeWeapon* held = weapon.Get()) held->OnAttack();
}

void MeleeWeaponParent::OnAttackBroken() {
    if (MeleeWeapon* held = weapon.Get()) held->OnAttackBroken();
}

void MeleeWeaponParent::DisableWeapon() {
    if (MeleeWeapon* held = weapon.Get()) held->Disable();
}

float MeleeWeaponParent::GetSplashRadius() const {
    const MeleeWeapon* held = weapon.Get();
    return held ? held->splashRadius : 0.0f;
}

bool MeleeWeaponParent::GetOverridenHandScale(engine::Vector3& scale) const {
    const MeleeWeapon* held = weapon.Get();
    if (!held || !held->overrideHandScale) return false;
    scale = held->manualHandScale;
    return true;
}

}  // namespace game
