/*
 * Turns an equipped item's specs into damage, crit and reload values and moves one melee weapon
 * between the pool and a hand. Init caches the renderer and scale and parks the object inactive;
 * Prepare wakes it for a hand, and OnAttackStart runs the reload tween that reports its progress
 * to PlayerController. While a weapon with its own mesh is armed, LateUpdate matches its
 * visibility to the robot's damage state and then moves it to the socket. armedToHandRight ties
 * these steps together, choosing both the renderer list and the hand reported as reloading.
 */
#include "game/battle/MeleeWeapon.h"

#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/battle/MeleeWeaponParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/battle/WeaponPool.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/core/save/PrefsProgress.h"

namespace game {

using CT = EquipmentSpecCompareType;

bool MeleeWeapon::RobotIsDamaged() {
    return PrefsProgress::playerRobotIsDamaged();
}

// The callback looks the player up on each step, so progress is dropped while no controller
// exists.
void MeleeWeapon::BuildReload() {
    tweenReload = TweenValue(reloadTime, [this](float v) {
        if (PlayerController* player = PlayerController::inst.Get()) player->OnHandReady(armedToHandRight, v);
    });
}

void MeleeWeapon::Init() {
    AbstractWeapon::Init();
    weaponType = WeaponType::MELEE;
    meshRenderer = GetComponent<engine::MeshRenderer>();
    defaultMeshRend = static_cast<bool>(meshRenderer);
    scaleStd = GetTransform().localScale;
    BuildReload();
    // Disable comes last because SetVisible needs defaultMeshRend to choose between the single
    // mesh and the hand renderers.
    Disable();
}

void MeleeWeapon::SelectThisEquip() {
    const EquipItem* item = equipItem.Get();
    // An item that is missing or in no slot falls through to the left hand.
    const EquipSlot* slot = item ? item->selectedInSlot.Get() : nullptr;
    const bool right = slot && slot->equipSlotType == EquipSlotType::HAND_R;
    if (PlayerController* player = PlayerController::inst.Get()) player->SetMeleeWeapon(this, right);
}

void MeleeWeapon::Unselect() {
    if (PlayerController* player = PlayerController::inst.Get())
        player->SetMeleeWeapon(nullptr, armedToHandRight);
}

void MeleeWeapon::OnGoActive() {
    damage = Spec(CT::Damage) / DAMAGE_DISPLAY_SCALE;
    critDamage = Spec(CT::Crit_damage) / DAMAGE_DISPLAY_SCALE;
    critChance = Spec(CT::Crit_chance) / DAMAGE_DISPLAY_SCALE;
    reloadTime = Spec(CT::Reload);
    // The tween was built in Init with the earlier reload time, so the new one has to be passed
    // on.
    tweenReload.SetTime(reloadTime);
}

float MeleeWeapon::GetOneStrikeDamage() {
    // Reads the spec afresh, so the result is current even before OnGoActive; it also overwrites
    // the damage that GetDamage returns.
    damage = Spec(CT::Damage) / DAMAGE_DISPLAY_SCALE;
    return damage;
}

float MeleeWeapon::GetDamage(float& crit) {
    const float r = engine::Random::Range(0.0f, 1.0f);
    // With critChance 0.25, a roll of 0.2 yields critDamage and a roll of 0.6 yields -1.
    crit = r <= critChance ? critDamage : -1.0f;
    return damage;
}

void MeleeWeapon::Prepare(bool handRight, MeleeWeaponParent* parent) {
    GetGameObject().SetActive(true);
    relatedMeleeWeaponParent = parent;
    // Set before any renderer is touched, since SetHandRenderersEnabled picks its list by this
    // flag.
    armedToHandRight = handRight;
    const bool damaged = RobotIsDamaged();
    if (defaultMeshRend) {
        if (!damaged) {
            if (meshRenderer) meshRenderer->SetEnabled(true);
            visible = true;
        } else {
            visible = false;
        }
        stickPosToMeleeParent = true;
        StickToParent();
        GetTransform().localScale = scaleStd;
    } else if (damaged) {
        visible = false;
    } else {
        SetHandRenderersEnabled(true);
        visible = true;
    }
    if (overrideHandScale)
        if (PlayerRobot* robot = PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr)
            robot->OverrideHandScale(handRight, true, manualHandScale);
    tweenOutline.Start();
}

void MeleeWeapon::Disable() {
    GetGameObject().SetActive(false);
    if (engine::Transform* pool = WeaponPool::Parent()) GetTransform().SetParent(pool);
    stickPosToMeleeParent = false;
    SetVisible(false);
}

void MeleeWeapon::SetVisible(bool v) {
    visible = v;
    if (defaultMeshRend) {
        if (meshRenderer) meshRenderer->SetEnabled(v);
        return;
    }
    SetHandRenderersEnabled(v);
}

void MeleeWeapon::SetHandRenderersEnabled(bool enabled) {
    for (const auto& smr : armedToHandRight ? smrsR : smrsL)
        if (smr) smr->SetEnabled(enabled);
}

void MeleeWeapon::OnAttackStart() {
    tweenReload.Start();
}

void MeleeWeapon::HighlightOnSelect() {
    tweenOutline.Start();
}

void MeleeWeapon::StickToParent() {
    const MeleeWeaponParent* parent = relatedMeleeWeaponParent.Get();
    if (!parent) return;
    const engine::Transform& socket = parent->GetTransform();
    GetTransform().SetPosition(socket.TransformPoint(posStd));
    GetTransform().SetRotation(socket.Rotation());
}

void MeleeWeapon::LateUpdate() {
    // Prepare sets this flag just for weapons with their own mesh, so skinned ones skip the
    // visibility check too.
    if (!stickPosToMeleeParent) return;
    const bool damaged = RobotIsDamaged();
    // Comparing with visible switches the renderer only when the damage state changes, not every
    // frame.
    if (damaged && visible) SetVisible(false);
    if (!damaged && !visible) SetVisible(true);
    StickToParent();
}

}  // namespace game
