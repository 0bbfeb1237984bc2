#pragma once
// A floating eyeball whose body parts are its small eyes, each with a laser beam. It strikes
// with a light blow, a hard blow and a laser shot from the eyes still in place, the shot's
// damage following the share of eyes left by its curve; with no eye left it cannot shoot. The
// altered variant also wears a face mask that takes hits beside the eyes. It dodges sideways
// instead of blocking, so hits are taken in full.
//
// Every body move runs on one position-and-rotation tween; once a move asks for correction,
// moves blend from the pose at their start toward their offsets taken about the rest point.
// The laser shot is a tween of its own beside the strike tween, stepped after the animation.
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Gradient.h"
#include "game/core/Easing.h"
#include "game/enemies/Enemy.h"

namespace game {

class EyeballCovidMask;
class EyeLaserBeam;

class AngryEyeball : public Enemy {
public:
    float GetCorrectedDamage(float damage, bool projectile, float crit, uint8_t& dmgType) override;
    void Init() override;
    void Prepare(bool altered, int level, MissionHardType missionHardType, uint8_t isWeaken,
                 bool isCoreBoosted) override;
    void Disable() override;
    void Arrive() override;
    engine::Routine ArriveCoroutine() override;
    // The base cancel; a cancelled shot is finished at once, its beams hidden.
    void CheckPunchCancel(bool anyway) override;
    engine::Routine KnockOutCoroutine() override;
    void KnockOut() override;
    void Attack() override;
    void Strike(DamageType damageType) override;
    void StrikeItself() override;
    bool StartBlocking() override;
    void OnPartKnockedOffByHit() override;
    void OnHitTaken(float damageAsPassed) override;
    void AnimatePunched() override;
    void AfterHitReaction() override;
    const SceneFields<Enemy>* Fields() const override;

    bool allowWeapon() const { return useWeapon() && eyesCountRemain > 0; }
    float laserDamageMultiplier() const;
    engine::Routine TeseSoundCoroutine();
    engine::Routine AttackSoundCoroutine(DamageType type);
    engine::Routine TeaseSoundCoroutine() override;
    // A move by offsets; with needCorrection the offsets are a pose about the rest point.
    void Move(engine::Vector3 posOffset, engine::Vector3 rotOffset, float time, const Easing* easing);
    void FinishLaserShot();

    int dodgeCondition = 0;
    int attackLightCondition = 0;
    int attackHardCondition = 0;
    int damagedCondition = 0;
    int knockoutCondition = 0;
    int teaseCondition = 0;
    int stunnedCondition = 0;  // a bool parameter
    int fireCondition = 0;
    float lightAttackTime = 0.85f;
    float hardAttackTime = 1.1666666f;
    float laserAttackTime = 1.3333333f;
    static constexpr float LASER_SHOT_TIME = 1.833333f;
    static constexpr float LASER_DETACH = 0.725f;

    engine::Vector3 posArrive{0.0f, 12.0f, 0.0f};
    engine::Vector3 posPunch{0.0f, 0.0f, 2.0f};
    engine::Vector3 posDodge{2.0f, 0.0f, 0.0f};
    engine::Vector3 rotDodge{0.0f, 0.0f, 30.0f};
    engine::Vector3 posFire{0.0f, 0.0f, -1.0f};
    engine::AnimationCurve curveArrive, curvePunch, curveDodge, fireCurve;
    engine::AnimationCurve beamRotCurve, beamScaleCurve, laserDamageMultiplierCurve;
    engine::AudioClipRef teaseClip, vzhoohClip, laserShotSound;
    engine::Gradient defaultBeamColorGradient;
    std::shared_ptr<engine::Material> laserBeamMaterial;
    engine::Ref<EyeballCovidMask> covidMask;

    std::unique_ptr<Easing::Curve> easingArrive, easingPunch, easingDodge, easingFire;
    TweenValue tweenTranslate;
    engine::Vector3 posFrom, posDiff, rotFrom, rotDiff;
    bool needCorrection = false;
    engine::Vector3 posCorrection, rotCorrection;
    std::vector<engine::Ref<EyeLaserBeam>> laserBeams;
    TweenValue tweenLaserShot;
    int eyesCountRemain = 0;
    engine::Ref<engine::Transform> body;

private:
    void MoveStep(float t);
    void LaserStart();
    void LaserStep(float v);
    void LaserEnd();
    void Play(const engine::AudioClipRef& clip, float vol, uint8_t source, float pitch);
    float correctedDamage = 0.0f;
};

}  // namespace game
