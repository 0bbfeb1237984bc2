#pragma once
// A weapon that takes the place of the fist: it supplies the punch's damage, its critical roll,
// its reload and the grip the robot's hand takes. So far its numbers, its grip and the calls of
// a strike; its looks on the hand are not drawn yet.
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game/battle/AbstractWeapon.h"
#include "game/battle/MeleeWeaponType.h"
#include "game/battle/ScopeMode.h"

namespace game {

class MeleeWeaponParent;

class MeleeWeapon : public AbstractWeapon {
public:
    // The reload reports every value to the combat controller for the hand it was armed to.
    void Init() override;
    void SelectThisEquip() override;
    void Unselect() override;
    void OnGoActive() override;
    float GetOneStrikeDamage() override;
    // crit: the critical damage when the roll succeeds, else -1. The damage never changes with it.
    virtual float GetDamage(float& crit);
    virtual void Prepare(bool handRight, MeleeWeaponParent* parent);
    virtual void Disable();
    virtual void SetVisible(bool v);
    virtual void OnAttackStart();
    virtual void OnAttack() {}
    virtual void OnAttackBroken() {}

    ScopeMode getScopeMode() const { return isSword() ? ScopeMode::SWORD : ScopeMode::DEFAULT; }
    bool isSword() const {
        return meleeWeaponType == MeleeWeaponType::GRIP_SWORD ||
               meleeWeaponType == MeleeWeaponType::GRIP_SWORD_BIG;
    }

    engine::Ref<MeleeWeaponParent> relatedMeleeWeaponParent;
    MeleeWeaponType meleeWeaponType = MeleeWeaponType::DEFAULT_FIST;
    float damage = 0.4f;
    float critDamage = 0.0f;
    float critChance = 0.0f;  // a probability: 1 makes every strike critical
    float reloadTime = 1.0f;  // seconds
    float splashRadius = 0.0f;
    bool overrideHandScale = false;
    engine::Vector3 manualHandScale = engine::Vector3::One();
    bool visible = false;
};

}  // namespace game
