#pragma once
// A scorpion that strikes with a claw, stabs with its sting and spits, all from where it
// stands. Every lost part (the sting, either claw) lowers all of its damage; a lost claw
// changes its attacks, a lost sting takes the sting attack away, and parts set to regrow come
// back during the fight, a claw with smoke and a sound as it starts. It dodges instead of
// blocking and glides in from its start position on arrival.
//
// Body parts: 0 the body, 1 the sting, 2 the right claw, 3 the left claw.
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "game/core/Easing.h"
#include "game/enemies/Enemy.h"
#include "game/monsters/MonsterTranslate.h"

namespace game {

class EnemyProjectile;

class AngryScorpion : public Enemy {
public:
    // The two-handed monsters' integrity state, declared by that name in each of them; here the
    // hands are the claws.
    enum class GalaxyRobotIntegrityState { BOTH_HANDS = 0, NO_HANDS = 1, LEFT_HAND_MISSING = 2, RIGHT_HAND_MISSING = 3 };

    void Init() override;
    void Prepare(bool altered, int level, MissionHardType missionHardType, uint8_t isWeaken,
                 bool isCoreBoosted) override;
    void Disable() override;
    void Arrive() override;
    engine::Routine ArriveCoroutine() override;
    void KnockOut() override;
    void Attack() override;
    void Strike(DamageType damageType) override;
    void StrikeItself() override;
    bool StartBlocking() override;
    void OnBodyPartTossed(int index) override;
    void AnimatePunched() override;
    void PlayDamageSound(bool projectile, bool knockOut) override;
    const SceneFields<Enemy>* Fields() const override;
    virtual engine::Routine TeseSoundCoroutine();
    engine::Routine TeaseSoundCoroutine() override;

    bool allowWeapon() const { return useWeapon() && integrityState != GalaxyRobotIntegrityState::NO_HANDS; }
    // By the parts attached, read when each blow or spit lands: 1 with all three, 0.833 with
    // two, 0.667 with one, 0.5 with none.
    float getDamageMultiplier() const;
    void OnStingTossed() { hasSting = false; }
    void OnStingRestored() { hasSting = true; }
    void OnLeftHandTossed();
    void OnRightHandTossed();
    void OnLeftHandRestored();
    void OnRightHandRestored();
    engine::Routine AttackSoundCoroutine(DamageType type);
    engine::Routine DodgeCoroutine();

    static constexpr int STING = 1;
    static constexpr int RIGHT_CLAW = 2;
    static constexpr int LEFT_CLAW = 3;

    int dodgeCondition = 0;
    int stingCondition = 0;
    int projectileCondition = 0;
    int strikeCondition = 0;
    int leftCondition = 0;  // a bool: the claw strike uses the left claw
    int damageCondition = 0;
    int stunnedCondition = 0;  // a bool
    int knockoutCondition = 0;
    int teaseCondition = 0;
    float spitStartTime = 1.35f;
    float strikeAttackTime = 70.0f / 60.0f;
    float stingAttackTime = 100.0f / 60.0f;
    bool hasSting = true;
    GalaxyRobotIntegrityState integrityState = GalaxyRobotIntegrityState::BOTH_HANDS;
    bool leftHand = true;
    engine::Ref<engine::ParticleSystem> smokeFX_right;
    engine::Ref<engine::ParticleSystem> smokeFX_left;
    engine::AudioClipRef clawRestoredClip;
    engine::Vector3 posStd, posArrive{0.0f, 0.0f, 6.0f}, posDodge;
    engine::AnimationCurve curveArrive, curveDodge, curveKnockout, curveDamaged;
    std::unique_ptr<Easing::Curve> easingArrive, easingDodge, easingKnockout, easingDamaged;
    MonsterTranslate tweenTranslate;
    engine::AudioClipRef teaseClip;
    engine::AudioClipRef naydenClip;
    engine::Ref<EnemyProjectile> projectileSpit;

private:
    void OnClawRegrowthStarted(bool right);
};

}  // namespace game
