#include "game/battle/MeleeWeapon.h"

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "game/battle/MeleeWeaponParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/battle/WeaponPool.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/core/save/PlayerPrefsController.h"

namespace game {

namespace {
float SpecOf(const engine::Ref<EquipItem>& item, EquipmentSpec::CompareType type) {
    return item ? item->GetSpecValue(type) : -1.0f;
}
}  // namespace

void MeleeWeapon::Init() {
    AbstractWeapon::Init();
    weaponType = WeaponType::MELEE;
    tweenReload = TweenValue(reloadTime, [this](float v) {
        if (PlayerController* player = PlayerController::inst.Get()) player->OnHandReady(armedToHandRight, v);
    });
    Disable();
}

void MeleeWeapon::SelectThisEquip() {
    const EquipSlot* slot = equipItem ? equipItem->selectedInSlot.Get() : nullptr;
    const bool right = slot && slot->equipSlotType == EquipSlotType::HAND_R;
    if (PlayerController* player = PlayerController::inst.Get()) player->SetMeleeWeapon(this, right);
}

void MeleeWeapon::Unselect() {
    if (PlayerController* player = PlayerController::inst.Get())
        player->SetMeleeWeapon(nullptr, armedToHandRight);
}

void MeleeWeapon::OnGoActive() {
    using T = EquipmentSpec::CompareType;
    damage = SpecOf(equipItem, T::Damage) / DAMAGE_DISPLAY_SCALE;
    critDamage = SpecOf(equipItem, T::Crit_damage) / DAMAGE_DISPLAY_SCALE;
    critChance = SpecOf(equipItem, T::Crit_chance) / DAMAGE_DISPLAY_SCALE;
    reloadTime = SpecOf(equipItem, T::Reload);
    tweenReload.SetTime(reloadTime);
}

float MeleeWeapon::GetOneStrikeDamage() {
    damage = SpecOf(equipItem, EquipmentSpec::CompareType::Damage) / DAMAGE_DISPLAY_SCALE;
    return damage;
}

float MeleeWeapon::GetDamage(float& crit) {
    const float r = engine::Random::Range(0.0f, 1.0f);
    crit = r <= critChance ? critDamage : -1.0f;
    return damage;
}

void MeleeWeapon::Prepare(bool handRight, MeleeWeaponParent* parent) {
    GetGameObject().SetActive(true);
    relatedMeleeWeaponParent = parent;
    armedToHandRight = handRight;
    SetVisible(!PlayerPrefsController::playerRobotIsDamaged());
    if (overrideHandScale && PlayerController::inst && PlayerController::inst->playerRobot)
        PlayerController::inst->playerRobot->OverrideHandScale(handRight, true, manualHandScale);
    tweenOutline.Start();
}

void MeleeWeapon::Disable() {
    GetGameObject().SetActive(false);
    if (WeaponPool::transform) GetTransform().SetParent(WeaponPool::transform.Get());
    SetVisible(false);
}

void MeleeWeapon::SetVisible(bool v) {
    visible = v;
}

void MeleeWeapon::OnAttackStart() {
    tweenReload.Start();
}

}  // namespace game
