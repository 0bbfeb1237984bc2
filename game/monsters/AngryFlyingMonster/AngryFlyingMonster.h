#pragma once
// A flying monster: a light attack and a hard bite, each carrying it to a pose of its own, and,
// where the scene gives it the weapon, a shot fired from a third pose. It never blocks: its
// block is a dodge flight that changes no damage. Every hit that does not knock it out pulls it
// back to its hovering pose, even during an attack. Its five body parts break without changing
// its attacks.
//
// The shot is an attack like the others: it plays, moves, shows the fire aura and releases the
// behaviour loop after its pause, so a weapon roll never holds the loop.
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "game/core/Easing.h"
#include "game/enemies/Enemy.h"
#include "game/monsters/MonsterTranslate.h"

namespace game {

class AngryFlyingMonster : public Enemy {
public:
    void Init() override;
    void Disable() override;
    void Arrive() override;
    engine::Routine ArriveCoroutine() override;
    engine::Routine KnockOutCoroutine() override;
    void KnockOut() override;
    void Attack() override;
    void Strike(DamageType damageType) override;
    void StrikeItself() override;
    bool StartBlocking() override;
    void AnimatePunched() override;
    void AfterHitReaction() override;
    const SceneFields<Enemy>* Fields() const override;

    bool allowWeapon() const { return useWeapon(); }
    engine::Routine TeseSoundCoroutine();
    engine::Routine TeaseSoundCoroutine() override;
    engine::Routine AttackSoundCoroutine(DamageType type);

    int dodgeCondition = 0;
    int attackLightCondition = 0;
    int attackHardCondition = 0;
    int fireCondition = 0;
    int damagedCondition = 0;
    int knockoutCondition = 0;
    int teaseCondition = 0;
    int stunnedCondition = 0;  // a bool
    float lightAttackTime = 80.0f / 60.0f;
    float hardAttackTime = 1.5f;
    float fireAttackTime = 100.0f / 60.0f;
    engine::Vector3 posStd;
    engine::Vector3 posArrive{0.0f, 6.0f, 4.0f};
    engine::Vector3 posAttack1;
    engine::Vector3 posAttack2;
    engine::Vector3 posDodge;
    engine::Vector3 posFire{0.0f, 0.0f, -1.0f};
    engine::AnimationCurve curveArrive, curveAttack1, curvePunch, curveDodge, fireCurve;
    std::unique_ptr<Easing::Curve> easingArrive, easingAttack1, easingPunch, easingDodge, easingFire;
    MonsterTranslate tweenTranslate;
    engine::AudioClipRef teaseClip;
    engine::AudioClipRef vzhoohClip;
    engine::AudioClipRef biteClip;
};

}  // namespace game
