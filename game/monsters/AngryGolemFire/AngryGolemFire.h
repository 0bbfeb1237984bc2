#pragma once
// A burning golem that spits, spins and fires a shot from each hand, each attack with its own
// move of the whole body. With one hand gone its spin becomes a single shot of the other hand;
// with none left every attack is a spit. It dodges instead of blocking, sways with a spinning
// head while stunned, and burns from its arrival to its knock-out.
//
// Body parts: 0 to 3 plain, 4 the right hand, 5 the left hand. Its shots are its own
// projectiles, in scene order: the left hand's, the right hand's, the spit.
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "game/core/Easing.h"
#include "game/enemies/Enemy.h"
#include "game/monsters/MonsterStunWobble.h"
#include "game/monsters/MonsterTranslate.h"

namespace game {

class EnemyProjectile;

class AngryGolemFire : public Enemy {
public:
    enum class GalaxyRobotIntegrityState { BOTH_HANDS = 0, NO_HANDS = 1, LEFT_HAND_MISSING = 2, RIGHT_HAND_MISSING = 3 };

    void Init() override;
    void Prepare(bool altered, int level, MissionHardType missionHardType, uint8_t isWeaken,
                 bool isCoreBoosted) override;
    void Disable() override;
    void Arrive() override;
    engine::Routine ArriveCoroutine() override;
    void KnockOut() override;
    void Stun() override;
    void Attack() override;
    void Strike(DamageType damageType) override;
    void StrikeItself() override;
    bool StartBlocking() override;
    void OnBodyPartTossed(int index) override;
    void AnimatePunched() override;
    const SceneFields<Enemy>* Fields() const override;
    virtual engine::Routine TeseSoundCoroutine();
    engine::Routine TeaseSoundCoroutine() override;

    bool allowWeapon() const { return useWeapon() && integrityState != GalaxyRobotIntegrityState::NO_HANDS; }
    void OnLeftHandTossed();
    void OnRightHandTossed();
    engine::Routine AttackSoundCoroutine(DamageType type);

    static constexpr int RIGHT_HAND = 4;
    static constexpr int LEFT_HAND = 5;

    int dodgeCondition = 0;
    int punchCondition = 0;
    int punchHardCondition = 0;
    int doubleShootCondition = 0;
    int damagedCondition = 0;
    int knockoutCondition = 0;
    int teaseCondition = 0;
    int stunnedCondition = 0;  // a bool
    int spinCondition = 0;
    int spitCondition = 0;
    float spitStartTime = 68.0f / 60.0f;
    float spinAttackTime = 110.0f / 60.0f;
    float shootStartTime = 1.5f;
    GalaxyRobotIntegrityState integrityState = GalaxyRobotIntegrityState::BOTH_HANDS;
    engine::Ref<engine::Transform> innerTransform;
    engine::Ref<engine::Transform> headBoneTransform;
    engine::Vector3 posStd, posArrive{0.0f, 6.0f, 0.0f}, posSpit, posSpin, posShoot, posKnockout, posDodge;
    engine::AnimationCurve curveArrive, curveSpit, curveSpin, curveShoot, curveDodge, curveKnockout, curveDamaged,
        curveStunnedRot, curveStunnedRotX;
    std::unique_ptr<Easing::Curve> easingArrive, easingSpit, easingSpin, easingShoot, easingDodge, easingKnockout,
        easingDamaged, easingStunnedRot, easingStunnedRotX;
    MonsterTranslate tweenTranslate;
    MonsterStunWobble stunWobble;
    engine::AudioClipRef teaseClip, teaseClip2, spitClip, windUpClip;
    engine::Ref<EnemyProjectile> projectileLeft, projectileRight, projectileSpit;
    std::vector<engine::Ref<engine::ParticleSystem>> flamesFX;

private:
    void PlayFlames(bool on);
    void PlayTease();
};

}  // namespace game
