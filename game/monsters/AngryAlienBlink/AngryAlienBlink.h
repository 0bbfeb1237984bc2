#pragma once
// A hovering alien circled by two rings of stones, six in all: an eye beam, a volley (two
// projectiles and every stone in place thrown at the player and flying back), a spin in which
// the rings race and hit in ten partial blows whose size follows the share of stones left, and
// a stab. Each stone hangs on a body part of its own; knocking the part off loses the stone.
// Its four kinds keep an anti-repeat history of their own. One position-and-rotation tween
// moves the body; it spins while stunned, dodges sideways instead of blocking (hits are taken
// in full) and teases by itself after arriving. The stones reach it through inst.
//
// Body parts: 0 and 1 plain; k (2 to 7) carries stone k - 2.
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "game/core/Easing.h"
#include "game/enemies/Enemy.h"
#include "game/monsters/KindHistory.h"
#include "game/monsters/MonsterStunSpin.h"
#include "game/monsters/MonsterTranslate.h"

namespace game {

class AlienBlinkStone;
class EnemyProjectile;

class AngryAlienBlink : public Enemy {
public:
    enum class EnemyBlinkDamageType { EYE_BEAM = 0, PROJECTILE = 1, SPIN = 2, STAB = 3 };

    void Update() override;

    void Init() override;
    void Prepare(bool altered, int level, MissionHardType missionHardType, uint8_t isWeaken,
                 bool isCoreBoosted) override;
    void Disable() override;
    void Arrive() override;
    engine::Routine ArriveCoroutine() override;
    void OnActivate() override;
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
    void PlayDamageSound(bool projectile, bool knockOut) override;
    const SceneFields<Enemy>* Fields() const override;

    EnemyBlinkDamageType CorrectDamageType(EnemyBlinkDamageType kind) { return currDamageTypeList.Correct(kind); }
    void Strike(EnemyBlinkDamageType kind);
    void CheckStrikeSpinPartial();
    void AnimateRight(bool right);
    // A stone lost: the rings stop once none is left.
    void OnStoneTossed();
    engine::Routine TeseCoroutine();
    engine::Routine AttackStabSoundCoroutine();
    engine::Routine TeaseSoundCoroutine() override;

    static void ResetStatics() { inst = nullptr; }
    static inline engine::Ref<AngryAlienBlink> inst;

    int dodgeCondition = 0;
    int rightCondition = 0;  // a bool parameter
    int eyeBeamAttackCondition = 0;
    int projectileAttackCondition = 0;
    int spinAttackCondition = 0;
    int stabAttackCondition = 0;
    int takeDamageCondition = 0;
    int dieCondition = 0;
    int teasingCondition = 0;
    static constexpr int SPIN_HITS = 10;
    float stabAttackTime = 1.3833333f;
    float spinAttackTimes[SPIN_HITS] = {1.3f,       1.4333333f, 1.65f, 1.7833333f, 1.9666667f,
                                        2.1f,       2.3166666f, 2.4333334f, 2.65f, 2.7666667f};
    float spinAttackTimeWhole = 3.3333333f;
    float projectileAttackStartTime = 1.4166666f;
    float eyeBeamAttackStart = 1.4166666f;
    float stabAttackDamage = 0.25f;
    float spinAttackDamageTotal = 0.5f;
    float spinAttackDamagePartial = 0.0f;
    float projectileAttackDamage = 0.125f;
    float eyeBeamAttackDamage = 0.35f;

    engine::Ref<EnemyProjectile> projectileLeft, projectileRight, eyeBeam;
    engine::Vector3 posStd, posArrive{0.0f, 12.0f, 0.0f}, posAttackSpin, rotAttackSpin, posAttackProjectile,
        posAttackEyeBeam, posDodge{2.0f, 0.0f, 0.0f};
    engine::AnimationCurve curveArrive, curveAttackSpin, curveAttackProjectile, curveAttackEyeBeam, curveDodge;
    engine::Ref<engine::Transform> animatorTransform, rotatorTransform;
    engine::Ref<engine::Transform> stonesParentDown, stonesParentUp;
    std::vector<engine::Ref<AlienBlinkStone>> stones;
    engine::AnimationCurve curveStoneFlyX, curveStoneFlyX_back, curveStonesSpinSpeed;
    engine::AudioClipRef teaseClip, ggClip;

    std::unique_ptr<Easing::Curve> easingArrive, easingDodge, easingAttackSpin, easingAttackProjectile,
        easingAttackEyeBeam, easingStonesSpinSpeed;
    EnemyBlinkDamageType currDamageTypeToStrike = EnemyBlinkDamageType::STAB;
    KindHistory<EnemyBlinkDamageType> currDamageTypeList;
    MonsterTranslate translate;
    MonsterStunSpin stunSpin;
    TweenValue tweenStonesParentRotSpeed;
    bool stoneParentRotate = false;
    bool stoneParentRotataeSpeedIncreaseOnSpin = false;
    float stoneParentDownSpeed = 0.0f, stoneParentUpSpeed = 0.0f;
    float stoneParentDownSpeedMax = 0.0f, stoneParentUpSpeedMax = 0.0f;
    int stonesCount = 0;

private:
    void RingSpeedStep(float v);
    void SpinUpRings(bool boost, const Easing* easing, float time);
    void CutRingBoost();
    void Play(const engine::AudioClipRef& clip, float vol, uint8_t source, float pitch);
};

}  // namespace game
