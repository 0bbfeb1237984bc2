#pragma once
// A humanoid robot that punches with either hand, punches hard and fires from one hand. Its
// hands are breakable: a lost hand decides which hand strikes, turns its hard punch into fire
// from the hand left (weaker by 0.6), and with both gone it only punches. It dodges instead of
// blocking, so no hit is ever reduced. Its whole body moves on the shared translate tween, which
// carries the outer parent between the authored poses; a stun wobbles the robot and spins its
// head, both after the frame's animation.
//
// The trooper robot is this robot with another voice: it changes only which flag readies the
// sixth body part and its two voice routines.
//
// Body parts: 0 to 2 plain, 3 the left hand, 4 the right hand, 5 an extra part readied only
// when the model has one.
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "game/core/Easing.h"
#include "game/enemies/Enemy.h"
#include "game/monsters/MonsterTranslate.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class AngryGalaxyRobot : public Enemy {
public:
    enum class GalaxyRobotIntegrityState {
        BOTH_HANDS = 0,
        NO_HANDS = 1,
        LEFT_HAND_MISSING = 2,
        RIGHT_HAND_MISSING = 3
    };

    void LateUpdate() override;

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
    // The dodge: a move by posDodge, never a block.
    bool StartBlocking() override;
    void OnBodyPartTossed(int index) override;
    bool PreparesBodyPart(int index) const override;
    void OnPartKnockedOffByHit() override;
    void AnimatePunched() override;
    void PlayDamageSound(bool projectile, bool knockOut) override;
    const SceneFields<Enemy>* Fields() const override;
    virtual engine::Routine TeseSoundCoroutine();
    engine::Routine TeaseSoundCoroutine() override;

    bool allowWeapon() const { return useWeapon() && integrityState != GalaxyRobotIntegrityState::NO_HANDS; }
    // 1 with both hands, 0.6 with one, 0 with none.
    float fireDamageMultiplier() const;
    void headRotVal(float value) {
        headRotVal_ = value;
        setHeadRot = true;
    }
    void OnLeftHandTossed();
    void OnRightHandTossed();
    engine::Routine AttackSoundCoroutine(DamageType damageType);

    static constexpr int LEFT_HAND = 3;
    static constexpr int RIGHT_HAND = 4;
    static constexpr int EXTRA_PART = 5;

    int dodgeCondition = 0;
    int punchCondition = 0;
    int punchHardCondition = 0;
    int fireCondition = 0;
    int leftHandCondition = 0;  // a bool
    int damagedCondition = 0;
    int knockoutCondition = 0;
    int teaseCondition = 0;
    int stunnedCondition = 0;  // a bool
    float punchAttackTime = 1.0f;
    float punchHardAttackTime = 1.5f;
    float fireAttackTime = 1.65f;
    engine::Ref<engine::Transform> outerParentTransofrm;
    GalaxyRobotIntegrityState integrityState = GalaxyRobotIntegrityState::BOTH_HANDS;
    engine::Vector3 posStd, posArrive, posPunch, rotPunchLeft, posPunchHard, posFire, rotFireLeft;
    engine::Vector3 rotPunchRight, rotFireRight;
    engine::Vector3 posDodge, posKnockout;
    engine::AnimationCurve curveArrive, curvePunch, curvePunchHard, curveFire, curveDodge, curveKnockout,
        curveDamaged;
    std::unique_ptr<Easing::Curve> easingArrive, easingPunch, easingPunchHard, easingFire, easingDodge,
        easingKnockout, easingDamaged;
    MonsterTranslate translate;
    engine::Ref<engine::Transform> headBoneTransform;
    engine::AnimationCurve curveStunnedRot, curveStunnedRotX;
    std::unique_ptr<Easing::Curve> easingStunnedRot, easingStunnedRotX;
    engine::Vector3 stunnedRot{20.0f, 14.0f, -8.0f};
    float headStunnedRot = 720.0f;
    bool stunnedRotDir = false;
    TweenValue tweenStunnedRot;
    engine::AudioClipRef teaseClip, vzhoohClip, naydenClip, projectileClip, windUpClip;
    engine::Ref<engine::ParticleSystem> projectileFX_right, projectileFX_left, flamesFX;
    bool galaxyRobot = false;
    bool setHeadRot = false;
    float headRotVal_ = 0.0f;
    bool leftHand = true;

protected:
    // The one-time set-up of both robots; `extraPart` readies body part 5 in every fight.
    void InitRobot(bool extraPart);

private:
    void StunnedRotStep(float v);
    bool extraPartInUse = false;
};

}  // namespace game
