#pragma once
// A dragon that flies into the arena, hovers and attacks with a bite, a hard bite, a fire breath
// that hurts in eight partial hits and a fire blast (a projectile). One class serves the red and
// the metal dragon; metalDragon changes only the tease sound and the way the stun spins. Its
// four kinds keep an anti-repeat history of their own. Every move of the body is one position
// tween toward a target point; it dodges upward instead of blocking, so hits are taken in full,
// and its body parts change nothing in its attacks.
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "game/core/Easing.h"
#include "game/enemies/Enemy.h"
#include "game/monsters/KindHistory.h"
#include "game/monsters/MonsterStunSpin.h"

namespace game {

class EnemyProjectile;

class AngryDragonRed : public Enemy {
public:
    enum class EnemyDragonDamageType { BLAST = 0, FIRE = 1, BITE_HARD = 2, BITE = 3 };

    void Init() override;
    void Prepare(bool altered, int level, MissionHardType missionHardType, uint8_t isWeaken,
                 bool isCoreBoosted) override;
    void Disable() override;
    void Arrive() override;
    engine::Routine ArriveCoroutine() override;
    // The base cancel; a breath cut short also puts its fire out.
    void CheckPunchCancel(bool anyway) override;
    engine::Routine KnockOutCoroutine() override;
    void KnockOut() override;
    void Stun() override;
    void Attack() override;
    void Strike(DamageType damageType) override;
    void StrikeItself() override;
    bool StartBlocking() override;
    void OnPartKnockedOffByHit() override;
    void AnimatePunched() override;
    void AfterHitReaction() override;
    void PlayDamageSound(bool projectile, bool knockOut) override;
    const SceneFields<Enemy>* Fields() const override;
    virtual engine::Routine TeseSoundCoroutine();

    EnemyDragonDamageType CorrectDamageType(EnemyDragonDamageType kind) { return currDamageTypeList.Correct(kind); }
    void Strike(EnemyDragonDamageType kind);
    void CheckStrikeFirePartial();
    void CheckBeginFire();
    void StopFire();
    engine::Routine AttackSoundCoroutine(EnemyDragonDamageType kind);
    engine::Routine TeaseSoundCoroutine() override;
    // From the current position toward `target`; the hard-bite lunge shapes y and z by curves.
    void MoveTo(engine::Vector3 target, float time, const Easing* easing, bool hardBite = false);

    int dodgeCondition = 0;
    int blastCondition = 0;
    int fireCondition = 0;
    int biteHardCondition = 0;
    int biteCondition = 0;
    int damageCondition = 0;
    int knockoutCondition = 0;
    int teasingCondition = 0;
    static constexpr int FIRE_HITS = 8;
    float biteAttackTime = 1.1f;
    float biteHardAttackTime = 1.4166666f;
    float blastStartTime = 1.6666666f;
    float fireTimeWhole = 3.45f;
    float fireAttackTimes[FIRE_HITS] = {1.5f, 1.7f, 1.9f, 2.1f, 2.3f, 2.5f, 2.7f, 2.9f};
    float biteDamage = 0.23f;
    float biteHardDamage = 0.32f;
    float fireDamageTotal = 0.44f;
    float fireDamagePartial = 0.0f;
    float blastDamage = 0.38f;
    engine::Vector3 posStd{0.0f, 0.5f, 0.0f};
    engine::Vector3 posArrive{0.0f, 15.0f, 0.0f};
    engine::Vector3 posAttackBite{0.0f, 1.0f, 2.0f};
    engine::Vector3 posAttackBiteHard{0.0f, 1.8f, 2.4f};
    engine::Vector3 posAttackFire{0.0f, 0.8f, 0.0f};
    engine::Vector3 posAttackBlast{0.0f, 0.8f, 0.0f};
    engine::Vector3 posDodge{0.0f, 5.5f, 0.0f};
    engine::Vector3 posKnockout{0.0f, 0.0f, 0.0f};

    engine::Ref<EnemyProjectile> projectile;
    engine::Ref<engine::ParticleSystem> fireFX;
    engine::AnimationCurve curveArrive, curveAttackBite, curveAttackBiteHard_Y, curveAttackBiteHard_Z, curveDodge,
        curveKnockout, curveDamaged;
    engine::Ref<engine::Transform> rotatorTransform;
    engine::AudioClipRef teaseClip, ggClip, blastClip, fireClip, biteClip;
    bool metalDragon = false;

    EnemyDragonDamageType currDamageTypeToStrike = EnemyDragonDamageType::BITE;
    KindHistory<EnemyDragonDamageType> currDamageTypeList;
    std::unique_ptr<Easing::Curve> easingArrive, easingAttackBite, easingDodge, easingKnockout, easingDamaged;
    TweenValue tweenTranslate;
    bool biteHard = false;
    engine::Vector3 posFrom, posDiff;
    MonsterStunSpin stunSpin;
    engine::Ref<engine::Transform> body;

private:
    void MoveStep(float t);
    void Play(const engine::AudioClipRef& clip, float vol, uint8_t source, float pitch);
};

}  // namespace game
