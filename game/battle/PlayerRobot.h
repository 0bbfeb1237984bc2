#pragma once
// The visible model of the player's robot: its animation (triggers, the melee grip of each hand,
// the grip and hand flags, a second layer for two-handed weapons), its four weapon sockets, its
// damaged and repaired looks, the body chosen in customization, the motion that hides the body
// in first person, the plasma gun's recoil, bone scales that weapons override, and the short
// sequences of a fight (strike preparation, continuous fire, taunt, victory, knock-out,
// revive). The combat controller drives it; weapons and shields call a few operations. It
// decides nothing about the fight itself.
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/battle/ScopeMode.h"
#include "game/core/Easing.h"
#include "game/core/TransformValues.h"
#include "game/core/TweenValue.h"

namespace engine {
class Animator;
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class MeleeWeapon;
class MeleeWeaponParent;
class WeaponFireAbstract;
class WeaponParent;

class PlayerRobot : public engine::Behaviour {
public:
    // Takes its node and animator, binds the parameter ids by their place in the controller's
    // list, builds its motions and readies the four sockets.
    void Awake() override;
    // Bone overrides are written after animation, so authored clips cannot undo a weapon's scale.
    void LateUpdate() override;

    // For the menus and before each fight: shown whole (or damaged), at rest, sockets prepared.
    void Prepare();
    void GoActive();
    // Records the active pose and shrinks the body away; the controller hears when it is gone.
    void HideBody();
    void OnGameOver();
    void KnockOut();
    void Revive();
    void Disable();
    void Repair();

    // Sets the trigger; the hit reaction is dropped while continuous fire animates.
    void Animate(int condition);
    void GoIdle();
    void StartBlocking();
    void EndBlocking();
    void AnimateUpgrade(bool block);
    void GoVictory();
    void Dodge(bool left);
    void Tease();
    void SetAnimatorWeaponsParams();

    void SetWeapon(WeaponFireAbstract* weapon, bool rightHand);
    void SetMeleeWeapon(MeleeWeapon* weapon, bool rightHand);
    WeaponParent* GetWeaponParent(bool handRight) const;
    MeleeWeaponParent* GetMeleeWeaponParent(bool handRight) const;
    bool hasWeapon() const;
    // 1 a gun, 2 a sword, 0 a bare hand or another melee weapon: the attack button's icon.
    int HandDisplayType(bool handRight) const;
    // Both hands' strike: the melee weapon's, else the gun's, else a bare-hand punch.
    float GetOneStrikeDamage();
    // False without a melee weapon in that hand.
    bool GetMeleeAttackDamage(bool handR, float& damage, float& critDamage);
    ScopeMode GetMeleeWeaponScopeMode(bool handR) const;
    void CheckBreakReloadTween(bool handRight);

    void PreparePunch(bool handR);
    // True when a melee weapon takes the strike and reloads itself.
    bool ReleasePunch(bool handR);
    void PrepareFire(bool handR);
    // The socket finished arming its gun.
    void FirePrepared(WeaponParent* wp);
    bool Fire(bool dontReload, bool handR);
    void AnimateFire(bool continuingFire);
    void StopAnimatingFire(bool handRight);
    void HideWeapon(bool handRight, bool instant);

    engine::Vector3 GetForearmBoneScale(bool handRight) const;
    engine::Vector3 GetHandBoneScale(bool handRight) const;
    // Off returns the forearm to unit scale at once.
    void OverrideForearmScale(bool handRight, bool overrideScale, engine::Vector3 overriddenScale);
    // Off leaves the hand bone as the last override set it.
    void OverrideHandScale(bool handRight, bool overrideScale, engine::Vector3 overriddenScale);
    void SetHandVisible(bool right, bool visible);
    void SetArmLowerVisible(bool right, bool visible);
    void PlayHandsElectroFX();
    void StopHandsElectroFX();
    void Recoil(float strength);

    void SetViewNotDamaged(bool notDamaged);
    // Body 1 wears bodyMaterial, body 0 faceMaterial in slot 1; other bodies change the mesh only.
    void SetBodyID(int bodyID);
    void SetArmsShadowsEnabled(bool enabled);
    void SetHiddenOnCustomization(bool hidden);
    void ParentCustomizationModules(engine::Transform* modulesTransform);

    static constexpr float damagedTint = 123.0f / 255.0f;
    static constexpr float hideWeaponDelay = 0.13333334f;

    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SkinnedMeshRenderer> leftArm_smr;
    engine::Ref<engine::SkinnedMeshRenderer> leftArmLowerDef_smr;
    engine::Ref<engine::SkinnedMeshRenderer> leftArmLowerBrutal_smr;
    engine::Ref<engine::SkinnedMeshRenderer> leftHand_smr;
    engine::Ref<engine::SkinnedMeshRenderer> rightArm_smr;
    engine::Ref<engine::SkinnedMeshRenderer> rightArmLowerDef_smr;
    engine::Ref<engine::SkinnedMeshRenderer> rightArmLowerBrutal_smr;
    engine::Ref<engine::SkinnedMeshRenderer> rightHand_smr;
    engine::Ref<engine::MeshRenderer> bodyRenderer;
    engine::Ref<engine::Transform> bodyTransform;
    engine::Ref<engine::GameObject> bodyGameObject;
    engine::Ref<engine::MeshRenderer> bodyMeshFilter;  // holds the body's mesh
    std::shared_ptr<engine::Material> bodyMaterial;
    std::shared_ptr<engine::Material> faceMaterial;
    std::vector<std::shared_ptr<engine::Mesh>> bodyMeshes;
    std::vector<engine::Ref<engine::GameObject>> normalBodyparts;
    std::vector<engine::Ref<engine::GameObject>> damagedBodyparts;
    std::vector<engine::Ref<engine::ParticleSystem>> damagedParticles;
    TransformValues outfitModuleTransformValues{engine::Vector3{-0.0001169f, 3.350487f, 0.027807858f},
                                                engine::Vector3{-1.824f, 180.0f, 0.0f},
                                                engine::Vector3{3.0f, 3.0f, 3.0f}};
    engine::AnimationCurve curveRecoil;
    engine::Vector3 posActiveStd;
    engine::Vector3 posRecoilDiff;
    TweenValue tweenRecoil;
    int idleCondition = 0;
    int punchPrepareCondition = 0;
    int punchAttackCondition = 0;
    int blockCondition = 0;
    int blockedCondition = 0;
    int dodgeLeftCondition = 0;
    int dodgeRightCondition = 0;
    int punchedCondition = 0;
    int knockOutCondition = 0;
    int teaseCondition = 0;
    int firePrepareCondition = 0;
    int fireCondition = 0;
    int fireSmoothCondition = 0;
    int victoryCondition = 0;
    int meleeRightModeCondition = 0;
    int meleeLeftModeCondition = 0;
    int gripCondition = 0;
    int upgradeCondition = 0;
    int blockUpgradeCondition = 0;
    int reviveCondition = 0;
    int handRightCondition = 0;
    int victory2HandMeleeCondition = 0;
    int meleeRightMode = 0;  // MeleeWeaponType of the right socket's weapon, 0 when empty
    int meleeLeftMode = 0;
    bool twoHandedWeapon = false;
    TweenValue tweenHideBody;
    engine::Ref<WeaponParent> weaponParent_L;
    engine::Ref<WeaponParent> weaponParent_R;
    engine::Ref<MeleeWeaponParent> meleeWeaponParent_R;
    engine::Ref<MeleeWeaponParent> meleeWeaponParent_L;
    std::vector<engine::Ref<engine::ParticleSystem>> sparks;
    std::shared_ptr<engine::Material> material;  // the paint; its "_Color" shows the damaged tint
    engine::Ref<engine::Transform> rightForearmBone;
    engine::Ref<engine::Transform> leftForearmBone;
    engine::Ref<engine::Transform> rightHandBone;
    engine::Ref<engine::Transform> leftHandBone;
    bool overrideRightHandScale = false;
    bool overrideLeftHandScale = false;
    bool overrideRightForearmScale = false;
    bool overrideLeftForearmScale = false;
    engine::Vector3 overriddenRightHandScale = engine::Vector3::One();
    engine::Vector3 overriddenLeftHandScale = engine::Vector3::One();
    engine::Vector3 overriddenRightForearmScale = engine::Vector3::One();
    engine::Vector3 overriddenLeftForearmScale = engine::Vector3::One();
    int leftPunchPrepareHash = 0;
    int rightPunchPrepareHash = 0;
    int leftSwordPrepareHash = 0;
    int rightSwordPrepareHash = 0;
    int punchedHash = 0;
    bool knockedOut = false;
    std::vector<engine::Ref<engine::ParticleSystem>> handsElectricityFXs;
    bool animatingFire = false;

private:
    void SetHiddenBodyProgress(float v);
    void OnBodyHidden();
    // Sets the prepare trigger again when the animation has not taken the strike's transition.
    void EnsureStrikeTransition(bool handR);
    engine::Routine StrikeEnsuringRoutine(bool handR);
    engine::Routine FireLoopRoutine();
    engine::Routine TauntRoutine();
    engine::Routine HideWeaponRoutine(bool handRight);
    void ApplyBoneOverrides();

    std::unique_ptr<Easing::Curve> easingRecoil;
};

}  // namespace game
