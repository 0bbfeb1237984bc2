#pragma once
// An alien that punches, punches hard and fires a burst of three shots from its gun, and blocks
// for real. Losing the gun ends its bursts; losing the hook takes 0.3 off its punches. Its body
// moves on the shared translate tween: the drop on arrival, the step back for a burst, the
// return to its stand with each punch and after a hit, and the knocked-out pose.
//
// Body parts: 1 the gun, 2 the hook. Its shots are its own projectiles, not a weapon's.
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "game/core/Easing.h"
#include "game/enemies/Enemy.h"
#include "game/monsters/MonsterTranslate.h"

namespace game {

class EnemyProjectile;

class AngryAlienGalaxia : public Enemy {
public:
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
    void OnBodyPartTossed(int index) override;
    void AnimateBlocked() override;
    void AnimatePunched() override;
    void PlayDamageSound(bool projectile, bool knockOut) override;
    const SceneFields<Enemy>* Fields() const override;
    virtual engine::Routine TeseSoundCoroutine();
    engine::Routine TeaseSoundCoroutine() override;

    bool allowWeapon() const { return useWeapon() && !gunTossed; }
    // 0.7 once the hook is gone.
    float getDamageMultiplier() const { return hookTossed ? 0.7f : 1.0f; }
    void OnGunTossed() { gunTossed = true; }
    void OnHookTossed() { hookTossed = true; }
    engine::Routine AttackSoundCoroutine(DamageType damageType);

    static constexpr int GUN = 1;
    static constexpr int HOOK = 2;
    static constexpr int BURST = 3;

    int blockCondition = 0;
    int blockedCondition = 0;
    int fireCondition = 0;
    int punchHardCondition = 0;
    int punchCondition = 0;
    int damagedCondition = 0;
    int knockoutCondition = 0;
    int teaseCondition = 0;
    int idleCondition = 0;
    float punchAttackTime = 73.0f / 60.0f;
    float punchHardAttackTime = 107.0f / 60.0f;
    float fireStartTime = 1.0f;
    float punchDamage = 0.25f;
    float punchHardDamage = 0.45f;
    float fireDamage = 0.12f;
    bool hookTossed = false;
    bool gunTossed = false;
    engine::Vector3 posStd;
    engine::Vector3 posArrive{0.0f, 20.0f, 0.0f};
    engine::Vector3 posPunchHard;
    engine::Vector3 posFire{0.0f, 0.0f, -1.5f};
    engine::Vector3 posKnockout;
    engine::AnimationCurve curveFire, curveKnockout, curveDamaged;
    std::unique_ptr<Easing::Curve> easingFire, easingKnockout, easingDamaged;
    MonsterTranslate translate;
    engine::AudioClipRef teaseClip;
    engine::AudioClipRef naydenClip;
    // The shots of a burst, in order; found under the monster at Init.
    std::vector<engine::Ref<EnemyProjectile>> projectiles;
};

}  // namespace game
