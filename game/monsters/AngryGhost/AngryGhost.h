#pragma once
// A ghost wrapped in smoke: it slashes, spins and throws a projectile, and instead of blocking
// it dodges sideways, to the side the player aims from. It descends from high above and moves
// its whole body on the shared translate tween for its attacks, dodges and reactions; a stun
// spins it on its pivot (two turns and a sway), and a hit or the knock-out turns it back to
// rest. Its taunt flashes the screen white.
//
// Body parts: any number, none of them changes its attacks; the projectile is its own.
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "game/core/Easing.h"
#include "game/enemies/Enemy.h"
#include "game/monsters/MonsterTranslate.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EnemyProjectile;

class AngryGhost : public Enemy {
public:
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
    // The dodge: always accepted, never a block.
    bool StartBlocking() override;
    void Tease() override;
    void OnPartKnockedOffByHit() override;
    void AnimatePunched() override;
    const SceneFields<Enemy>* Fields() const override;
    virtual engine::Routine TeseSoundCoroutine();
    engine::Routine TeaseSoundCoroutine() override;

    bool allowWeapon() const { return useWeapon(); }
    // The bool leftCondition: the dodge to the right leaves it off.
    void AnimateRight(bool right);
    engine::Routine AttackSoundCoroutine(DamageType damageType);
    // Back to rest in 0.5 s from wherever the spin has turned it; nothing when it is not
    // spinning.
    void ReturnSpinToRest();
    void PlaySmokes(bool play);

    int dodgeCondition = 0;
    int projectileCondition = 0;
    int spinCondition = 0;
    int slashCondition = 0;
    int leftCondition = 0;  // a bool
    int damageCondition = 0;
    int dieCondition = 0;
    int teaseCondition = 0;
    float projectileStartTime = 85.0f / 60.0f;
    float spinAttackTime = 95.0f / 60.0f;
    float slashAttackTime = 68.0f / 60.0f;
    float projectileDamage = 0.35f;
    float spinDamahe = 0.4f;
    float slashDamage = 0.25f;
    engine::Vector3 posStd{0.0f, 0.3f, 0.0f};
    engine::Vector3 posArrive{0.0f, 15.0f, 0.0f};
    engine::Vector3 posProjectile{0.0f, 0.3f, -1.0f};
    engine::Vector3 posSlash{0.0f, 0.3f, 1.0f};
    engine::Vector3 posDodge{2.5f, 0.3f, 0.0f};
    engine::Vector3 posKnockout{0.0f, 0.0f, 0.0f};
    engine::AnimationCurve curveArrive, curveProjectile, curveSlash, curveDodge, curveKnockout, curveDamaged;
    std::unique_ptr<Easing::Curve> easingArrive, easingProjectile, easingSlash, easingDodge, easingKnockout,
        easingDamaged;
    MonsterTranslate translate;
    engine::Ref<engine::Transform> rotatorTransform;
    bool stunnedModeOn = false;
    engine::Vector3 stunnedRotFrom;
    TweenValue tweenStunnedRot;
    engine::AudioClipRef teaseClip;
    engine::Ref<EnemyProjectile> projectile;
    std::vector<engine::Ref<engine::ParticleSystem>> smokesFX;

private:
    void StunnedRotStep(float v);
};

}  // namespace game
