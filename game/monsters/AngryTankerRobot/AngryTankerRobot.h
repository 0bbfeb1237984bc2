#pragma once
// A two-handed robot: it punches with either hand, punches hard, shoots from either hand, and
// leans its whole body into each attack on its translate tween; its inner eye pulses while it
// stands in the arena. Losing a hand picks the other hand, weakens its shots and its block,
// and turns its hard punch into a shot with the hand left; with no hands it only punches.
//
// Body parts: 1 the left hand, 2 the right hand; the shot is its own, not the weapon's.
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Gradient.h"
#include "game/core/Easing.h"
#include "game/enemies/Enemy.h"
#include "game/monsters/MonsterTranslate.h"

namespace engine {
class Material;
class ParticleSystem;
}  // namespace engine

namespace game {

class AngryTankerRobot : public Enemy {
public:
    enum class TankerRobotIntegrityState { BOTH_HANDS = 0, NO_HANDS = 1, LEFT_HAND_MISSING = 2, RIGHT_HAND_MISSING = 3 };

    float GetBlockedDamageMultiplier(bool projectile) override;
    void Init() override;
    void Prepare(bool altered, int level, MissionHardType missionHardType, uint8_t isWeaken,
                 bool isCoreBoosted) override;
    void Disable() override;
    void Arrive() override;
    void KnockOut() override;
    void Attack() override;
    void Strike(DamageType damageType) override;
    void StrikeItself() override;
    bool StartBlocking() override;
    void OnBodyPartTossed(int index) override;
    void AnimateBlocked() override;
    void AnimatePunched() override;
    const SceneFields<Enemy>* Fields() const override;
    virtual engine::Routine TeseSoundCoroutine();
    engine::Routine TeaseSoundCoroutine() override;

    bool allowWeapon() const;
    // 1 with both hands, 0.6 with one, 0 with none.
    float fireDamageMultiplier() const;
    void OnLeftHandTossed();
    void OnRightHandTossed();
    engine::Routine AttackSoundCoroutine(DamageType damageType);

    static constexpr int LEFT_HAND = 1;
    static constexpr int RIGHT_HAND = 2;

    int idleCondition = 0;
    int blockedCondition = 0;
    int blockCondition = 0;
    int punchCondition = 0;
    int punchHardCondition = 0;
    int fireCondition = 0;
    int leftHandCondition = 0;  // a bool
    int damagedCondition = 0;
    int knockoutCondition = 0;
    int teaseCondition = 0;
    int stunnedCondition = 0;  // a bool
    float punchAttackTime = 80.0f / 60.0f;
    float punchHardAttackTime = 2.0f;
    float fireAttackTime = 109.0f / 60.0f;
    float shotBeginTime = 100.0f / 60.0f;
    TankerRobotIntegrityState integrityState = TankerRobotIntegrityState::BOTH_HANDS;
    bool leftHand = true;
    engine::Vector3 posStd, posArrive, posPunch, posPunchHard, posFire, posKnockout;
    engine::Vector3 rotPunchLeft, rotPunchRight, rotFireLeft, rotFireRight;
    engine::AnimationCurve curvePunch, curvePunchHard, curveFire, curveKnockout, curveDamaged;
    std::unique_ptr<Easing::Curve> easingPunch, easingPunchHard, easingFire, easingKnockout, easingDamaged;
    MonsterTranslate translate;
    engine::AudioClipRef teaseClip;
    engine::AudioClipRef vzhoohClip;
    engine::AudioClipRef projectileClip;
    engine::Ref<engine::ParticleSystem> projectileFX_right;
    engine::Ref<engine::ParticleSystem> projectileFX_left;
    std::shared_ptr<engine::Material> innerEyeMaterial;
    engine::Gradient innerEyeGradient;
    TweenValue tweenInnerEye;
};

}  // namespace game
