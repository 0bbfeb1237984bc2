#pragma once
// The league robot's charge cannon. While the robot aims, its wings spin up and, half a second
// in, a 2 s charge builds with its sound; on release one projectile flies 3 units forward in
// 0.25 s and hits, and the wings open and stop. The charge is looks and sound only: the shot
// always deals the fight's damage, however long the robot aimed.
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/core/Easing.h"
#include "game/core/TweenValue.h"
#include "game/enemies/league/EnemyPlayerForearmGun.h"

#include <memory>

namespace engine {
class AudioSource;
class ParticleSystem;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class EnemyWeapon_TauCannon : public EnemyPlayerForearmGun {
public:
    void Update() override;

    void Init(Enemy* owner) override;
    void SetDamageReload(float damageMultiplier, float reloadTimePercent) override;
    void PrepareToFire() override;
    void Fire() override;
    void OnAttackCancelled() override { StopCharging(); }
    void OnGameover() override { StopCharging(); }

    engine::Ref<engine::Transform> wingsTransform;
    engine::Ref<engine::SkinnedMeshRenderer> wingsSmr;
    engine::AnimationCurve curveWingsOpen;
    float chargeUpTime = 2.0f;
    float wingsRotSpeedMax = 1080.0f;
    float wingsRotSpeedFrom = 0.0f;
    float wingsRotSpeedDiff = 0.0f;
    float wingsRotSpeedCurr = 0.0f;
    bool wingsRotate = false;
    TweenValue tweenChargeUp;
    TweenValue tweenWingsRotate;
    TweenValue tweenWingsOpen;
    TweenValue tweenProjectileFly;
    float damageMin = 0.0f;
    float damageCurrCalculated = 0.0f;
    engine::Ref<engine::Transform> projectileTransform;
    engine::Ref<engine::ParticleSystem> projectileFX;
    engine::Ref<engine::ParticleSystem> projectileHit_FX;
    engine::Vector3 projectileLocalPosStd{0.0f, 0.0f, 3.0f};
    engine::Vector3 projectilePosFrom;
    engine::Vector3 projectilePosDiff;
    std::vector<engine::Ref<engine::Transform>> projectileTransforms;
    engine::Ref<engine::Transform> projectileHitTransform;
    engine::Vector3 projectileScaleMin{3.0f, 3.0f, 1.25f};
    engine::Vector3 hitScaleMin{5.0f, 5.0f, 5.0f};
    engine::AudioClipRef fireClip;
    engine::Ref<engine::AudioSource> chargeSource;
    engine::Ref<engine::AudioSource> chargedSource;
    bool preparingFire = false;

private:
    void StopCharging();
    void BreakCharge();
    void SetChargePitch();
    void OnProjectileHit();
    engine::Routine ChargeAfterSpinUp();
    std::unique_ptr<Easing::Curve> wingsOpenEasing;
};

}  // namespace game
