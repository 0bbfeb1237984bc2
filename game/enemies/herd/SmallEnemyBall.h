#pragma once
// The gunner kind of small enemy: it rolls up to its seat from below, and attacks by turning to
// the player for shootTime and firing one projectile from its barrel, which flies straight and
// lands its blow on arrival; then it turns back. The bot shares this attack.
#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/TweenValue.h"
#include "game/enemies/herd/SmallEnemyAbstract.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class SmallEnemyBall : public SmallEnemyAbstract {
public:
    void ShowUp() override;
    void Attack() override;
    void BreakAttack(bool anyway) override;

    // Seconds a projectile takes per unit of distance.
    static constexpr float kProjectileTimePerUnit = 0.125f * 0.15f;
    // The rest pose: facing the player.
    static constexpr float kRestYaw = 180.0f;

    int blastAttackCondition = 0;
    engine::Ref<engine::Transform> barrelTransform;
    engine::Ref<engine::GameObject> projectile_go;
    engine::Ref<engine::ParticleSystem> muzzleFX;
    engine::Ref<engine::Transform> projectileTransform;
    float shootTime = 7.0f / 6.0f;
    TweenValue tweenAim;
    TweenValue tweenProjectile;
    TweenValue tweenRestoreRotOnAttackBreak;
    TweenValue tweenAppear;
    engine::Quaternion rotAimFrom;
    engine::Quaternion rotAimTo;
    engine::Vector3 projPosFrom;
    engine::Vector3 projPosDiff;
    engine::AnimationCurve curveAppearY;
    engine::AudioClipRef shootClip;  // none: the sound player's pistol shot

protected:
    void InitKind() override;
    // The trigger of the attack animation, read from the animator's fourth parameter.
    virtual int& AttackCondition() { return blastAttackCondition; }
    virtual void OnAttackStarted() {}
    virtual void OnAimAlmostDone() {}
    virtual void PlayShotSound();
    void BuildGunTweens();

private:
    void Shoot();
    void AppearStep(float v);

    engine::Vector3 appearFrom;
    engine::Vector3 appearTo;
};

}  // namespace game
