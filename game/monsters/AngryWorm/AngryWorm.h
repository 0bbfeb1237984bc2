#pragma once
// A giant worm that rises out of a nest in a bush: a light bite, a strong bite and a spit that
// hurts at its strike moment (nothing flies). Its six body parts take damage and drop cores but
// change no attack; knocking one off cancels the attack under way whatever its age. It dodges
// by digging into its nest, so a hit meanwhile is taken in full. The nest follows it every
// frame, turned by its movement along z, and stirs (bush shake, earth, a dirt sound) at most
// once per 0.5 s while it moves.
//
// Every body move runs on the shared translate tween (position and local angles of the body).
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "game/core/Easing.h"
#include "game/enemies/Enemy.h"
#include "game/monsters/MonsterTranslate.h"

namespace game {

class AngryWorm : public Enemy {
public:
    void Update() override;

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
    void OnPartKnockedOffByHit() override;
    void AnimatePunched() override;
    const SceneFields<Enemy>* Fields() const override;
    virtual engine::Routine TeseSoundCoroutine();
    engine::Routine TeaseSoundCoroutine() override;

    engine::Routine AttackSoundCoroutine(DamageType type);
    engine::Routine DodgeCoroutine();
    // The nest's stir and follow, once a frame while the worm is in a fight.
    void NestStep();

    int dodgeCondition = 0;
    int attackLightCondition = 0;
    int attackStrongCondition = 0;
    int spitCondition = 0;
    int damagedCondition = 0;
    int knockoutCondition = 0;
    int teaseCondition = 0;
    int stunnedCondition = 0;  // a bool parameter
    float lightAttackTime = 70.0f / 60.0f;
    float strongAttackTime = 83.0f / 60.0f;
    float spitAttackTime = 1.45f;
    float spitFireTime = 1.3f;
    engine::Vector3 posStd;
    engine::Vector3 posAttack2_Light, rotAttack2_Light;
    engine::Vector3 posAttack1_Strong, rotAttack1_Strong;
    engine::Vector3 posSpit, rotSpit;
    engine::Vector3 posKnockout;
    engine::AnimationCurve curveAttackLight, curveAttackStrong, curveSpit, curveKnockout, curveDamaged;
    std::unique_ptr<Easing::Curve> easingAttackLight, easingAttackStrong, easingSpit, easingKnockout,
        easingDamaged;
    MonsterTranslate translate;
    engine::AudioClipRef digOutSound, digInSound, teaseClip, biteClip, projectileClip;
    std::vector<engine::AudioClipRef> dirtClips;
    engine::Ref<engine::ParticleSystem> projectileFX;
    engine::Ref<engine::Transform> nestTransform;
    engine::Ref<engine::GameObject> nestGO;
    engine::Ref<Shaker> nestBushShaker;
    engine::Ref<engine::ParticleSystem> dirtParticles;
    bool activeOnScene = false;
    float lastTimeShakedOnMove = 0.0f;

private:
    void ShakeBush(float force, float time);
    void PlayDirt();
    void Play(const engine::AudioClipRef& clip, float vol, uint8_t source, float pitch);
};

}  // namespace game
