#pragma once
// The league's robot opponent: the one enemy that fights like a player. Before every league
// match the director asks it to dress and tune itself for the match's hardness (look, armour,
// weapons, shield, damage, health); in the fight it aims an attack and releases it when its
// aim time runs out or it sees an opening, dodges to either side, raises a shield that drains
// while held and breaks when emptied, and reacts to the player's releases. Its weapons carry
// out the strikes and report back through OnAttackPerformed.
//
// It rides on the shared Enemy flow: the base runs the hit (correction, parts, health bar,
// reactions) and the knock-out report; the robot fills in its hooks. Its attack timing uses the
// real time since start-up. The definitions are split: PlayerEnemy.cpp (set-up, preparation
// and the small animation and mesh operations), PlayerEnemy_Fight.cpp (behaviour and shield).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/core/Easing.h"
#include "game/enemies/Enemy.h"

namespace engine {
class GameObject;
class Mesh;
class ParticleSystem;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class PlayerEnemyBackModule;
class PlayerEnemyShield;

class PlayerEnemy : public Enemy {
public:
    PlayerEnemy() { enemyType = EnemyType::PVP; }

    void LateUpdate() override;
    void Update() override;
    void OnDestroy() override;

    // ---- Enemy operations it replaces ----
    float getHealthTotal() const override { return healthTotal; }
    void Animate(int condition) override;
    float GetBlockedDamageMultiplier(bool /*projectile*/) override { return blockedDamageMultiplier; }
    void Init() override;
    // The instance its weapons report to, and the arrival's easing, which the herd's jellyfish
    // borrows for its own teleport.
    void InitShared() override;
    using Enemy::Prepare;
    // The base's per-fight preparation does nothing for this robot.
    void Prepare(bool, int, MissionHardType, uint8_t, bool) override {}
    void Disable() override;
    void Arrive() override;
    void OnActivate() override;
    void CheckPunchCancel(bool anyway) override;
    void DealDamage(float damage, bool projectile, float crit) override;
    void KnockOut() override;
    engine::Routine KnockOutCoroutine() override;
    void Stun() override {}
    void UnHighlight(EnemyModule* aimedModule) override;
    void OnPlayerDefeated() override;
    void Action() override;
    void Strike(DamageType /*damageType*/) override {}
    void OnAttackPerformed() override;
    engine::Routine UnrestrictActionsOnAttackCoroutine(float delay) override;
    bool StartBlocking() override;
    // Hooks of the shared hit flow.
    void OnPartKnockedOffByHit() override {}
    void OnHitTaken(float damageAsPassed) override;
    void OnHitWhileBlocking() override;
    void AnimateBlocked() override;
    void AnimatePunched() override;

    // ---- the match ----
    // Dresses and tunes the robot for a hardness 0..1 and hands back the outfit ids it wears.
    // It stays hidden until it arrives.
    void Prepare(float hardnessPercent, int& colorID, int& faceID, int& attachID);
    // The largest health, in player strikes, for a hardness.
    float GetPlayerOneStrikeMultiplierMaxForHardness(float hardness) const;
    // A random weapon of weaponsList other than notAs; a big sword only when notAs is none.
    // None when no entry qualifies (the search walks the list once).
    EnemyWeaponAbstract* GetWeapon(const EnemyWeaponAbstract* notAs) const;

    // ---- the fight (PlayerEnemy_Fight.cpp) ----
    void OnPlayerReleasedAttack();
    void ReleaseAttack();
    void EndBlocking(bool byHit);
    bool TryDefend();
    bool TryDodge();
    bool TryPrepareAttack();

    // ---- animation and body ----
    void AnimateRight(bool right);
    void AnimateMeleeMode(int mode);
    void AnimateFire(float limitDelay);
    void SetAnimationLayer(int layer);
    void OverrideForearmScale(bool handRight, bool overrideScale, engine::Vector3 overriddenScale);
    void OverrideHandScale(bool handRight, bool overrideScale, engine::Vector3 overriddenScale);
    void SetHandVisible(bool right, bool visible);
    void SetArmLowerVisible(bool right, bool visible);

    static void ResetStatics();

    static inline engine::Ref<PlayerEnemy> inst;
    static constexpr float knockoutKneelDelay = 1.6666666f;
    static constexpr float knockoutFellDelay = 1.3333334f;
    static inline engine::Color colorWhiteBlink{1.5f, 1.5f, 1.5f, 1.5f};
    static constexpr float STARTER_LEVEL_FROM = 10.0f;
    static constexpr float STARTER_LEVEL_TO = 25.0f;
    // The controller's parameters the robot binds by position.
    static constexpr int kConditionCount = 20;

    int meleePrepareCondition = 0;
    int meleeAttackCondition = 0;
    int rightCondition = 0;
    int blockedCondition = 0;
    int blockingCondition = 0;
    int dodgeCondition = 0;
    int meleeModeCondition = 0;
    int damagedCondition = 0;
    int knockoutCondition = 0;
    int idleCondition = 0;
    int teasingCondition = 0;
    int firePrepareCondition = 0;
    int fireAttackCondition = 0;
    int bigSwordPrepareCondition = 0;
    int bigSwordKnockoutCondition = 0;
    int bigSwordDamagedCondition = 0;
    int bigSwordDodgeCondition = 0;
    int bigSwordBlockedCondition = 0;
    int bigSwordBlockingCondition = 0;
    int bigSwordTeaseCondition = 0;
    int animationLayer = 0;
    float lastTimeAnimatedLimitedFire = -1000.0f;
    engine::Ref<engine::GameObject> leftArmLowerDef_smr;
    engine::Ref<engine::GameObject> leftHand_smr;
    engine::Ref<engine::GameObject> rightArmLowerDef_smr;
    engine::Ref<engine::GameObject> rightHand_smr;
    engine::AnimationCurve hardnessPercentLvlHighCurve;
    float hardnessPercent = 0.0f;
    float skillPercent = 0.0f;
    engine::AnimationCurve skillCoefCurveStarter;
    engine::AnimationCurve skillCoefCurveEasy;
    engine::AnimationCurve skillCoefCurve;
    engine::AnimationCurve skillCoefCurveHard;
    engine::Ref<engine::Transform> rightForearmBone;
    engine::Ref<engine::Transform> leftForearmBone;
    engine::Ref<engine::Transform> rightHandBone;
    engine::Ref<engine::Transform> leftHandBone;
    bool overrideRightHandScale = false;
    bool overrideLeftHandScale = false;
    bool overrideRightForearmScale = false;
    bool overrideLeftForearmScale = false;
    engine::Vector3 overriddenRightHandScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 overriddenLeftHandScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 overriddenRightForearmScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 overriddenLeftForearmScale{1.0f, 1.0f, 1.0f};
    float playerPrepareAttackTimeToBlockFrom = 0.9f;
    float playerPrepareAttackTimeToBlockTo = 0.35f;
    float dodgingDefenseTime = 0.25f;
    float dodgingTime = 0.55f;
    bool dodging = false;
    bool dodgingDefense = false;
    bool dodgeRightReady = true;
    bool dodgeLeftReady = true;
    float dodgeReloadTime = 5.0f;
    TweenValue tweenReloadDodgeRight;
    TweenValue tweenReloadDodgeLeft;
    float shieldEnergyCurr = 1.0f;
    float shieldEnergyFull = 1.0f;
    float shieldEnergyHalf = 0.5f;
    float shieldEnergyCoefMin = 0.7f;
    float shieldEnergyCoefMax = 1.15f;
    float shieldEnergyReduceSpeed = 0.1f;
    float shieldRegenerationSpeed = 0.0f;
    TweenValue tweenBlockChecker;
    float shieldReduceDamagePercentFrom = 0.8f;
    float shieldReduceDamagePercentTo = 0.35f;
    float shieldReduceDamagePercent = 0.4f;
    float blockedDamageMultiplierFrom = 0.65f;
    float blockedDamageMultiplierTo = 0.5f;
    float blockedDamageMultiplier = 0.5f;
    float delayBetweenActionsMinFrom = 1.0f;
    float delayBetweenActionsMaxFrom = 1.75f;
    float delayBetweenActionsMinTo = 0.2f;
    float delayBetweenActionsMaxTo = 1.75f;
    float delayAfterAttackMinFrom = 0.5f;
    float delayAfterAttackMaxFrom = 1.2f;
    float delayAfterAttackMinTo = 0.025f;
    float delayAfterAttackMaxTo = 0.8f;
    float delayAfterAttackMin = 0.5f;
    float delayAfterAttackMax = 1.2f;
    float damageCoef = 1.0f;
    float damageCoefMinFrom = 0.8f;
    float damageCoefMinTo = 1.1f;
    float damageCoefMaxFrom = 0.9f;
    float damageCoefMaxTo = 1.4f;
    bool attackPreparing = false;
    float attackPrepareTimeMin = 0.6f;
    engine::Ref<engine::Transform> aimBoneTransform;
    engine::Vector3 aimRotDef{-8.565f, 0.0f, 0.0f};
    float aimRotXRangeFrom = -18.565f;
    float aimRotXRangeTo = 9.565f;
    float aimRotYRange = 10.0f;
    float aimRotZRange = 35.0f;
    engine::Vector3 aimRotFrom;
    engine::Vector3 aimRotDiff;
    std::vector<engine::AnimationCurve> aimCurves;
    engine::AnimationCurve aimRestoreCurve;
    const engine::AnimationCurve* aimCurveCurr = nullptr;
    int aimCurveCurrID = -1;
    float aimTimeMin = 0.25f;
    float aimTimeMax = 2.5f;
    float aimDelayMin = 0.025f;
    float aimDelayMax = 1.0f;
    float aimTimeTotalMinFrom = 1.0f;
    float aimTimeTotalMinTo = 0.65f;
    float aimTimeTotalMaxFrom = 2.75f;
    float aimTimeTotalMaxTo = 2.75f;
    float aimTimeTotalMin = 1.0f;
    float aimTimeTotalMax = 2.75f;
    float aimTimeTotalCurr = 2.0f;
    TweenValue tweenAiming;
    float lastTimeWasLogicOnAiming = 0.0f;
    engine::Vector3 newAimBoneRot;
    bool needToSetAimBoneRot = false;
    engine::Ref<engine::Transform> meleeWeaponParentRight;
    engine::Ref<engine::Transform> meleeWeaponParentLeft;
    engine::Ref<engine::Transform> fireWeaponParentRight;
    engine::Ref<engine::Transform> fireWeaponParentLeft;
    std::vector<engine::Ref<EnemyWeaponAbstract>> weaponsList;
    engine::Ref<EnemyWeaponAbstract> weaponFist;
    engine::Ref<EnemyWeaponAbstract> weaponCurrRight;
    engine::Ref<EnemyWeaponAbstract> weaponCurrLeft;
    engine::AnimationCurve curveWeaponQuantityStarterProbabilities;
    engine::AnimationCurve curveWeaponQuantityNoobProbabilities;
    engine::AnimationCurve curveArmorQuantityStarterProbabilities;
    engine::AnimationCurve curveArmorQuantityNoobProbabilities;
    engine::AnimationCurve curveArmorQuantityProProbabilities;
    uint8_t armorQuantity = 0;
    uint8_t armorModuleIdFrom = 0;
    uint8_t armorModuleIdTo = 0;
    std::shared_ptr<engine::Material> armorTopMaterial;
    std::shared_ptr<engine::Material> armorBottomMaterial;
    std::vector<engine::Color> armourColors;
    std::vector<engine::Ref<PlayerEnemyShield>> shields;  // an empty entry: no shield
    engine::Ref<PlayerEnemyShield> shieldCurr;
    std::shared_ptr<engine::Material> faceMaterial;
    engine::AnimationCurve curveOutfitNoobProbabilities;
    engine::AnimationCurve curveOutfitProProbabilities;
    engine::AnimationCurve curveBackAccessotyProProbabilities;
    std::vector<engine::Ref<PlayerEnemyBackModule>> backAccessories;
    engine::Ref<PlayerEnemyBackModule> backAccessoryCurr;
    engine::Ref<engine::SkinnedMeshRenderer> bodySMR;
    std::vector<std::shared_ptr<engine::Mesh>> bodyMeshes;
    engine::AnimationCurve curveFirstLevelsCustomSkinPercent;
    engine::Ref<engine::ParticleSystem> teleportFX;
    engine::AnimationCurve appearCurve;
    std::unique_ptr<Easing::Curve> teleportEasing;
    engine::Vector3 scaleStd{1.0f, 1.0f, 1.0f};
    engine::Vector3 scaleFrom;
    engine::Vector3 scaleDiff;
    TweenValue tweenAppear;
    bool vip = false;

private:
    void ChooseLook(float H, int& colorID, int& faceID, int& attachID);
    void ChooseArmour(float H);
    int ChooseWeapons(float H);
    void ChooseShield(float H);
    void ChooseHealth(float H);
    void AimDecision();
    void AimStep(float v);
    void RestoreAim(float time);
    void ResumeAfterAttack(float wait);
    void SetConditionFromLayer(int normal, int bigSword);
    void WhiteBlinkStep(float v);
    engine::Routine TeaseCoroutine();
    engine::Routine DodgeCoroutine();
    engine::Routine PlayerReleasedCoroutine(float wait);
    // The aim bone's local angles, each folded into -180..180.
    engine::Vector3 AimBoneAngles() const;
};

}  // namespace game
