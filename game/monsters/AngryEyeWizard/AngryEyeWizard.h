#pragma once
// A wizard circled by four floating eyes: a slash, a magic projectile and an eye beam in which
// its own eye and every floating eye still in place each fire a small shot at the player. Its
// three kinds map onto DamageType so the base's anti-repeat serves them. Every body move runs
// on the shared translate tween; it spins while stunned, and dodges sideways instead of
// blocking, so hits are taken in full.
//
// Body parts: 0 the wizard itself; 1 to 4 belong to the floating eyes 0 to 3, each stopping its
// eye when knocked off.
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "game/core/Easing.h"
#include "game/enemies/Enemy.h"
#include "game/monsters/MonsterStunSpin.h"
#include "game/monsters/MonsterTranslate.h"

namespace game {

class EnemyProjectile;
class WizardEye;

class AngryEyeWizard : public Enemy {
public:
    enum class EnemyEyeWizardDamageType { EYE_BEAM = 0, PROJECTILE = 1, SLASH = 2 };

    void Init() override;
    void Prepare(bool altered, int level, MissionHardType missionHardType, uint8_t isWeaken,
                 bool isCoreBoosted) override;
    void Disable() override;
    void Arrive() override;
    engine::Routine ArriveCoroutine() override;
    engine::Routine KnockOutCoroutine() override;
    void KnockOut() override;
    void Stun() override;
    void Attack() override;
    void Strike(DamageType damageType) override;
    void StrikeItself() override;
    bool StartBlocking() override;
    void OnBodyPartTossed(int index) override;
    void OnPartKnockedOffByHit() override;
    void AnimatePunched() override;
    void AfterHitReaction() override;
    const SceneFields<Enemy>* Fields() const override;

    static EnemyEyeWizardDamageType ConvertDamageType(DamageType type);
    void Strike(EnemyEyeWizardDamageType kind);
    void InflictDamageByEyeBeam();
    void AnimateRight(bool right);
    engine::Routine TeseCoroutine();
    engine::Routine AttackStabSoundCoroutine();
    engine::Routine TeaseSoundCoroutine() override;

    int dodgeCondition = 0;
    int rightCondition = 0;  // a bool parameter
    int projectileCondition = 0;
    int eyeAttackCondition = 0;
    int punchCondition = 0;
    int damageCondition = 0;
    int knockoutCondition = 0;
    int teaseCondition = 0;
    float punchAttackTime = 1.25f;
    float projectileStartTime = 1.35f;
    float eyeAttackStartTime = 1.6666666f;
    float stabAttackDamage = 0.25f;
    float projectileDamage = 0.3f;
    float eyeAttackDamageTotal = 0.5f;
    float eyeAttackDamagePartial = 0.0f;
    engine::Vector3 posKnockout{0.0f, 0.0f, 0.0f};

    engine::Ref<EnemyProjectile> projectile;
    engine::Ref<EnemyProjectile> eyeBeam;
    std::vector<engine::Ref<WizardEye>> eyes;
    engine::Ref<engine::ParticleSystem> eyeChargeFX;
    engine::Vector3 posStd, posArrive{0.0f, 12.0f, 0.0f}, posAttackSlash, posAttackProjectile, posAttackEyeBeam,
        posDodge{2.0f, 0.0f, 0.0f};
    engine::AnimationCurve curveArrive, curveAttackSlash, curveAttackProjectile, curveAttackEyeBeam, curveDodge,
        curveKnockout, curveDamaged;
    engine::Ref<engine::Transform> rotatorTransform;
    engine::AudioClipRef teaseClip;

    std::unique_ptr<Easing::Curve> easingArrive, easingAttackSlash, easingAttackProjectile, easingAttackEyeBeam,
        easingDodge, easingKnockout, easingDamaged;
    EnemyEyeWizardDamageType currDamageTypeToStrike = EnemyEyeWizardDamageType::SLASH;
    MonsterTranslate translate;
    MonsterStunSpin stunSpin;

private:
    void PlayTease();
};

}  // namespace game
