#pragma once
// The plasma gun: it charges while the attack button is held, its damage rising from the Damage
// spec to the Charged spec over the charge time once the gun is raised, and the shot's size,
// camera shake and recoil follow the charge reached. One projectile object serves every shot.
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/routine/Routine.h"
#include "game/battle/WeaponFireAbstract.h"

namespace game {

class WeaponPlasmaGun : public WeaponFireAbstract {
public:
    void Update() override;

    void Init() override;
    void OnGoActive() override;
    void OnAttackPrepare() override;
    float GetOneStrikeDamage() override;
    void Prepare(bool handRight) override;
    void SetOverrideHandBones() override;
    void Disable() override;
    void PreparedFire() override;
    void Fire() override;
    void QuickLoad() override;
    // How far the charge got, 0..1; 0 when the two damages are equal (nothing to charge).
    float ChargeFraction() const;

    engine::Ref<engine::Transform> wingsTransform;
    engine::Ref<engine::SkinnedMeshRenderer> wingsSmr;
    float chargeUpTime = 1.0f;
    float wingsRotSpeedFrom = 0.0f;
    float wingsRotSpeedMax = 1080.0f;
    float wingsRotSpeedCurr = 0.0f;
    float wingsRotSpeedDiff = 0.0f;
    bool wingsRotate = false;
    TweenValue tweenChargeUp;
    TweenValue tweenWingsRotate;
    engine::AnimationCurve curveWingsOpen;
    TweenValue tweenWingsOpen;
    float damageMin = 0.0f;
    float damageMax = 0.0f;
    float damageCurr = 0.0f;
    float damageDiff = 0.0f;
    engine::Ref<engine::Transform> projectileTransform;
    std::vector<engine::Ref<engine::ParticleSystem>> projectileFXs;
    std::vector<engine::Ref<engine::ParticleSystem>> projectileHit_FXs;
    engine::Vector3 projectileLocalPosStd{0.0f, 0.0f, 3.0f};
    engine::Vector3 projectilePosFrom;
    engine::Vector3 projectilePosDiff;
    bool projectileFlyStageOne = true;
    TweenValue tweenProjectileFly;
    engine::Vector3 forearmMinimizedBoneScale{1.0f, 0.45f, 1.0f};
    engine::Vector3 handBoneScaleFrom;
    engine::Vector3 handBoneScaleDiff;
    engine::Vector3 forearmBoneScaleFrom;
    engine::Vector3 forearmBoneScaleDiff;
    bool handMinimizing = false;
    TweenValue tweenHandMinimize;
    engine::AudioClipRef fireClip;
    engine::Ref<engine::AudioSource> chargeSource;
    engine::Ref<engine::AudioSource> chargedSource;
    std::vector<engine::Ref<engine::ParticleSystem>> lightningFXs;
    std::vector<std::shared_ptr<engine::Material>> lightningMaterials;
    engine::Gradient lightningColorGradient;
    std::vector<engine::Ref<engine::Transform>> projectileTransforms;
    engine::Ref<engine::Transform> projectileHitTransform;
    engine::Vector3 projectileScaleMin{3.0f, 3.0f, 1.25f};
    engine::Vector3 projectileScaleDiff{3.0f, 3.0f, 1.25f};
    engine::Vector3 hitScaleMin{5.0f, 5.0f, 5.0f};
    engine::Vector3 hitScaleDiff{5.0f, 5.0f, 5.0f};
    bool preparingFire = false;

private:
    void OnProjectileArrived();
    void RestoreProjectile();
    void StartHandTween(engine::Vector3 handTo, engine::Vector3 forearmTo);
    void SetLightning(bool play);
    engine::Routine RestoreProjectileLater();
    std::unique_ptr<Easing::Curve> wingsOpenEasing;
};

}  // namespace game
