/*
 * Holds what the guns share: blending between the hidden and armed poses, moving back to the
 * weapon pool, and reporting reload progress to the player controller. Init must run before the
 * poses are blended, since it computes their difference, and Prepare settles which hand the later
 * calls act for.
 */
#include "game/battle/WeaponFireAbstract.h"

#include "engine/scene/GameObject.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/battle/WeaponPool.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlot.h"

namespace game {

void WeaponFireAbstract::Init() {
    AbstractWeapon::Init();
    weaponType = WeaponType::GUN;
    meshRenderer = GetComponent<engine::MeshRenderer>();
    transformDiff = TransformValues(transformArmed.position - transformHidden.position,
                                    transformArmed.rotation - transformHidden.rotation,
                                    transformArmed.scale - transformHidden.scale);
    tweenReload = TweenValue(reloadTime, [this](float v) { ReportReady(v); });
}

void WeaponFireAbstract::ReportReady(float v) const {
    if (PlayerController* player = PlayerController::inst.Get()) player->OnHandReady(armedToHandRight, v);
}

void WeaponFireAbstract::SelectThisEquip() {
    const EquipItem* item = equipItem.Get();
    const EquipSlot* slot = item ? item->selectedInSlot.Get() : nullptr;
    // Without an item or a slot this counts as the left hand.
    if (PlayerController* player = PlayerController::inst.Get())
        player->SetWeapon(this, slot && slot->equipSlotType == EquipSlotType::HAND_R);
}

void WeaponFireAbstract::Unselect() {
    if (PlayerController* player = PlayerController::inst.Get()) player->SetWeapon(nullptr, armedToHandRight);
}

void WeaponFireAbstract::Prepare(bool handRight) {
    GetGameObject().SetActive(true);
    // Set before SetOverrideHandBones, which reads it to pick the arm.
    armedToHandRight = handRight;
    if (meshRenderer) meshRenderer->SetEnabled(true);
    tweenOutline.Start();
    SetOverrideHandBones();
}

void WeaponFireAbstract::SetArmedPosPercent(float p) {
    engine::Transform& t = GetTransform();
    t.localPosition = transformHidden.position + transformDiff.position * p;
    // Angles are blended number by number, not along the shortest turn: 350 to 10 gives 180 at p
    // 0.5.
    t.SetLocalEulerAngles(transformHidden.rotation + transformDiff.rotation * p);
    t.localScale = transformHidden.scale + transformDiff.scale * p;
}

void WeaponFireAbstract::SetOverrideHandBones() {
    if (PlayerRobot* robot = PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr) {
        // A plain gun needs the arm at its own scale, so it clears an override that a weapon such
        // as the minigun may have left.
        robot->OverrideForearmScale(armedToHandRight, false, engine::Vector3::One());
        robot->OverrideHandScale(armedToHandRight, false, engine::Vector3::One());
    }
}

void WeaponFireAbstract::Disable() {
    GetGameObject().SetActive(false);
    // Without a pool parent the gun stays where it hangs, only hidden.
    if (engine::Transform* pool = WeaponPool::Parent()) GetTransform().SetParent(pool);
    if (meshRenderer) meshRenderer->SetEnabled(false);
}

void WeaponFireAbstract::Fire() {
    tweenReload.Start();
}

}  // namespace game
