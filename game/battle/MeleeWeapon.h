#pragma once
// A weapon for the robot's punch with one hand: its damage, critical hits and reload come from
// the equipped item's specs at the fight's start. A weapon with its own mesh is a free object
// that follows its hand socket every frame; otherwise the per-hand skinned renderers draw it.
// A damaged robot shows no melee weapon.
#include <vector>

#include "engine/math/Vector3.h"
#include "game/battle/AbstractWeapon.h"
#include "game/battle/MeleeWeaponType.h"
#include "game/battle/ScopeMode.h"

namespace engine {
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class MeleeWeaponParent;

class MeleeWeapon : public AbstractWeapon {
public:
    void LateUpdate() override;

    void Init() override;
    void SelectThisEquip() override;
    void Unselect() override;
    void OnGoActive() override;
    float GetOneStrikeDamage() override;
    // crit: the critical damage when the roll succeeds, else -1; the damage never changes.
    virtual float GetDamage(float& crit);
    virtual void Prepare(bool handRight, MeleeWeaponParent* parent);
    virtual void Disable();
    virtual void SetVisible(bool v);
    // The punch is released: the reload starts.
    virtual void OnAttackStart();
    virtual void OnAttack() {}
    virtual void OnAttackBroken() {}
    void HighlightOnSelect();

    ScopeMode getScopeMode() const { return isSword() ? ScopeMode::SWORD : ScopeMode::DEFAULT; }
    bool isSword() const {
        return meleeWeaponType == MeleeWeaponType::GRIP_SWORD ||
               meleeWeaponType == MeleeWeaponType::GRIP_SWORD_BIG;
    }

    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> smrsR;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> smrsL;
    bool defaultMeshRend = false;
    engine::Ref<MeleeWeaponParent> relatedMeleeWeaponParent;
    MeleeWeaponType meleeWeaponType = MeleeWeaponType::DEFAULT_FIST;
    float damage = 0.4f;
    float critDamage = 0.0f;
    float critChance = 0.0f;  // probability, 1 = always
    float reloadTime = 1.0f;  // seconds
    float splashRadius = 0.0f;
    engine::Vector3 posStd;
    engine::Vector3 scaleStd = engine::Vector3::One();
    bool overrideHandScale = false;
    engine::Vector3 manualHandScale = engine::Vector3::One();
    bool stickPosToMeleeParent = false;
    bool visible = false;

protected:
    // The reload tween and the cached renderer, shared by the kinds that do not run the base Init.
    void BuildReload();
    void SetHandRenderersEnabled(bool enabled);
    void StickToParent();
    static bool RobotIsDamaged();
};

}  // namespace game
