#include "game/battle/WeaponParent.h"

#include "engine/scene/Transform.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/battle/WeaponFireAbstract.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/Easing.h"

namespace game {

void WeaponParent::Init(bool handRight_) {
    transform = &GetTransform();
    handRight = handRight_;
    tweenArm = TweenValue(
        timeArm,
        [this](float v) {
            if (weapon) weapon->SetArmedPosPercent(v);
        },
        &Easing::InOutQuad::inst);
    tweenArm.onComplete = [this] {
        if (!arming) return;
        PlayerController* player = PlayerController::inst.Get();
        if (player && player->playerRobot) player->playerRobot->FirePrepared(this);
        if (onArmComplete) onArmComplete();
    };
}

void WeaponParent::SetWeapon(WeaponFireAbstract* newWeapon) {
    if (WeaponFireAbstract* held = weapon.Get()) held->Disable();
    if (!newWeapon) {
        PlayerController* player = PlayerController::inst.Get();
        if (PlayerRobot* robot = player ? player->playerRobot.Get() : nullptr) {
            robot->OverrideForearmScale(handRight, false, engine::Vector3::One());
            robot->OverrideHandScale(handRight, false, engine::Vector3::One());
        }
    }
    weapon = newWeapon;
    Prepare(false);
}

void WeaponParent::Prepare(bool checkSelected) {
    if (checkSelected) {
        const EquipSlotsController* slots = EquipSlotsController::inst.Get();
        const EquipSlot* slot =
            slots ? slots->Slot(handRight ? EquipSlotType::HAND_R : EquipSlotType::HAND_L) : nullptr;
        if (slot) {
            auto* gun = dynamic_cast<WeaponFireAbstract*>(slot->itemAbstractEquipment.Get());
            if (gun && gun->weaponType != WeaponType::MELEE) weapon = gun;
            if (!handRight && slot->selectedItem && slot->selectedItem->twoHandsWeapon) weapon = nullptr;
        }
    }
    if (WeaponFireAbstract* held = weapon.Get()) {
        held->GetTransform().SetParent(&GetTransform());
        held->Prepare(handRight);
    }
}

void WeaponParent::OnGoActive() {
    if (!weapon) return;
    weapon->OnGoActive();
    weapon->SetArmedPosPercent(0.0f);
}

void WeaponParent::PrepareToFire() {
    if (!weapon) return;
    weapon->OnAttackPrepare();
    arming = true;
    tweenArm.SetTime(timeArm);
    tweenArm.direction = Tween::Direction::FORWARD;
    onArmComplete = [this] {
        if (weapon) weapon->PreparedFire();
    };
    tweenArm.Start();
}

void WeaponParent::Fire() {
    if (weapon) weapon->Fire();
}

void WeaponParent::QuickLoad() {
    if (weapon) weapon->QuickLoad();
}

void WeaponParent::OnGameOver() {
    if (weapon) weapon->OnGameOver();
}

void WeaponParent::DisableWeapon() {
    if (weapon) weapon->Disable();
}

void WeaponParent::Hide() {
    arming = false;
    tweenArm.SetTime(timeDisarm);
    tweenArm.direction = Tween::Direction::BACKWARD;
    tweenArm.Start();
}

}  // namespace game
