#pragma once
// The alien wreck: a claw snap, a two-handed smash, a roll and a spit, kinds of its own with its
// own anti-repeat history. Its two claws are body parts that may grow back: the claws left
// decide which attacks it makes and how hard its snap and roll hurt, and a claw grown back
// restores them. It arrives in three bounces, dodges instead of blocking (no damage change) and
// wobbles with a spinning head when stunned.
//
// Body parts: 0 the right claw, 1 the left claw.
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "game/core/Easing.h"
#include "game/core/MyList.h"
#include "game/enemies/Enemy.h"
#include "game/monsters/MonsterStunWobble.h"
#include "game/monsters/MonsterTranslate.h"

namespace engine {
class AudioSource;
}

namespace game {

class EnemyProjectile;

class AngryAlienWreck : public Enemy {
public:
    enum class EnemyWreckDamageType { SNAP = 0, SMASH = 1, ROLL = 2, PROJECTILE = 3 };
    enum class AlienWreckIntegrityState { BOTH_HANDS = 0, NO_HANDS = 1, LEFT_HAND_MISSING = 2, RIGHT_HAND_MISSING = 3 };

    void Init() override;
    void Prepare(bool altered, int level, MissionHardType missionHardType, uint8_t isWeaken,
                 bool isCoreBoosted) override;
    void Disable() override;
    void Arrive() override;
    void KnockOut() override;
    void Stun() override;
    void Attack() override;
    // Reached only when the game forces a strike (the tutorials): mapped onto its own kinds.
    void Strike(DamageType damageType) override;
    void StrikeItself() override;
    bool StartBlocking() override;
    void OnBodyPartTossed(int index) override;
    void AnimatePunched() override;
    void PlayDamageSound(bool projectile, bool knockOut) override;
    const SceneFields<Enemy>* Fields() const override;
    virtual engine::Routine TeseSoundCoroutine();
    engine::Routine TeaseSoundCoroutine() override;

    EnemyWreckDamageType CorrectDamageType(EnemyWreckDamageType kind);
    void Strike(EnemyWreckDamageType kind);
    // 1 with both claws, 0.75 with one, 0.5 with none; scales the snap and the roll.
    float getDamageMultiplier() const;
    void OnRightHandTossed();
    void OnLeftHandTossed();
    void OnRightHandRestored();
    void OnLeftHandRestored();
    engine::Routine AttackSoundCoroutine(EnemyWreckDamageType kind);
    engine::Routine DodgeCoroutine();

    static constexpr int RIGHT_CLAW = 0;
    static constexpr int LEFT_CLAW = 1;

    int dodgeCondition = 0;
    int rollAttackCondition = 0;
    int projectileCondition = 0;
    int snapCondition = 0;
    int smashCondition = 0;
    int rightCondition = 0;  // a bool: the snap uses the right claw
    int damageCondition = 0;
    int dieCondition = 0;
    int teaseCondition = 0;
    float snapAttackTime = 1.1333333f;
    float smashAttackTime = 1.6f;
    float rollAttackTime = 1.75f;
    float projectileStartAttackTime = 0.95f;
    AlienWreckIntegrityState integrityState = AlienWreckIntegrityState::BOTH_HANDS;
    engine::Ref<engine::ParticleSystem> smokeFX_right;
    engine::Ref<engine::ParticleSystem> smokeFX_left;
    engine::AudioClipRef clawRestoredClip;
    engine::Vector3 posStd;
    engine::Vector3 posArrive{0.0f, 0.0f, 6.0f};
    engine::AnimationCurve curveArriveY, curveArriveZ, curveArriveScale;
    TweenValue tweenArrive;
    engine::Vector3 posSnap, posSmash, rotProjectile, posDodge;
    engine::AnimationCurve curveSnap, curveSmash, curveProjectile, curveDodge, curveStunnedRot, curveStunnedRotX;
    std::unique_ptr<Easing::Curve> easingSnap, easingSmash, easingProjectile, easingDodge, easingStunnedRot,
        easingStunnedRotX;
    engine::Vector3 posFrom, posDiff;  // of the arrival
    MonsterTranslate tweenTranslate;
    MonsterStunWobble stunWobble;
    engine::Ref<engine::Transform> headBoneTransform;
    engine::Ref<engine::Transform> rotatorTransform;
    engine::AudioClipRef bounceClip;
    engine::AudioClipRef projectileClip;
    engine::AudioClipRef rollClip;
    engine::Ref<engine::AudioSource> rollSource;
    engine::Ref<EnemyProjectile> projectile;
    EnemyWreckDamageType currDamageTypeToStrike = EnemyWreckDamageType::SNAP;
    MyList<EnemyWreckDamageType> currDamageTypeList{6};
    bool leftHand = true;

private:
    void ArriveStep(float v);
    void Bounce(float force, float volume, int vibrationMs);
    void OnClawRegrowthStarted(engine::ParticleSystem* smoke);
    engine::Routine RollSoundCoroutine();
};

}  // namespace game
