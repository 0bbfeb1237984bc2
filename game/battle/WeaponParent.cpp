/*
 * Passes commands on to the gun held in one hand and skips the call when the hand is empty. One
 * tween drives the gun's pose both ways: PrepareToFire runs it forward, Hide runs it backward, and
 * the arming flag tells the completion handler which of the two has ended. Init must run first,
 * since it builds that tween.
 */
#include "game/battle/WeaponParent.h"

#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/battle/WeaponFireAbstract.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/battle/equipment/EquipSlotsController.h"

namespace game {

void WeaponParent::Init(bool handRightValue) {
    handRight = handRightValue;
    tweenArm = TweenValue(
        timeArm,
        [this](float v) {
            // The held gun is read on each step, so SetWeapon can swap it without rebuilding the
            // tween.
            if (WeaponFireAbstract* gun = weapon.Get()) gun->SetArmedPosPercent(v);
        },
        &Easing::InOutQuad::inst);
    tweenArm.onComplete = [this] {
        // Lowering ends here too; without this check Hide would report a gun ready to fire.
        if (!arming) return;
        if (PlayerRobot* robot = PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr)
            robot->FirePrepared(this);
        if (onArmComplete) onArmComplete();
    };
}

void WeaponParent::SetWeapon(WeaponFireAbstract* newWeapon) {
    if (WeaponFireAbstract* held = weapon.Get()) held->Disable();
    // An emptied hand also drops its bone scale overrides, which the last gun may have left on.
    if (!newWeapon)
        if (PlayerRobot* robot =
                PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr) {
            robot->OverrideForearmScale(handRight, false, engine::Vector3::One());
            robot->OverrideHandScale(handRight, false, engine::Vector3::One());
        }
    weapon = newWeapon;
    Prepare(false);
}

void WeaponParent::Prepare(bool checkSelected) {
    // The hand's slot, 0 for right and 1 for left, may replace the held gun first; a melee item
    // leaves it as it was.
    if (checkSelected) {
        if (const EquipSlotsController* slots = EquipSlotsController::inst.Get()) {
            if (const EquipSlot* slot = slots->equipSlots[handRight ? 0 : 1].Get()) {
                auto* gun = dynamic_cast<WeaponFireAbstract*>(slot->itemAbstractEquipment.Get());
                if (gun && gun->weaponType != WeaponType::MELEE) weapon = gun;
                // A two-handed item selected in the left slot empties this hand, and the null
                // check below then ends the call.
                if (!handRight && slot->selectedItem && slot->selectedItem->twoHandsWeapon) weapon = nullptr;
            }
        }
    }
    WeaponFireAbstract* held = weapon.Get();
    if (!held) return;
    held->GetTransform().SetParent(&GetTransform(), false);
    held->Prepare(handRight);
}

void WeaponParent::OnGoActive() {
    WeaponFireAbstract* held = weapon.Get();
    if (!held) return;
    held->OnGoActive();
    // Comes after the gun's own OnGoActive, so the hidden pose is the one that stays.
    held->SetArmedPosPercent(0.0f);
}

void WeaponParent::PrepareToFire() {
    WeaponFireAbstract* held = weapon.Get();
    if (!held) return;
    held->OnAttackPrepare();
    arming = true;
    tweenArm.SetTime(timeArm);
    tweenArm.direction = Tween::Direction::FORWARD;
    onArmComplete = [held] { held->PreparedFire(); };
    tweenArm.Start();
}

void WeaponParent::Fire() {
    if (WeaponFireAbstract* held = weapon.Get()) held->Fire();
}

void WeaponParent::QuickLoad() {
    if (WeaponFireAbstract* held = weapon.Get()) held->QuickLoad();
}

void WeaponParent::OnGameOver() {
    if (WeaponFireAbstract* held = weapon.Get()) held->OnGameOver();
}

void WeaponParent::DisableWeapon() {
    if (WeaponFireAbstract* held = weapon.Get()) held->Disable();
}

void WeaponParent::Hide() {
    arming = false;
    tweenArm.SetTime(timeDisarm);
    tweenArm.direction = Tween::Direction::BACKWARD;
    tweenArm.Start();
}

}  // namespace game
