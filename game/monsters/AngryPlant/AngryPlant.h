#pragma once
// A plant rooted in a nest of earth with three flowers on its body: a bite, a spit, a breath
// of many small hits while its head sweeps, and a barrage in which every flower left throws a
// projectile to a cloud that hurts in small hits under a full-screen flash. Its attacks are
// kinds of its own with their own roll and anti-repeat history, and it ignores the weapon
// flag. Each lost flower lowers the breath and the barrage; with none left the barrage is
// never chosen; flowers set to regrow count again as soon as they start growing. Its dodge is a
// dig into the ground, and its nest follows it every frame, turning as it moves.
//
// Body parts: 0 to 2 the flowers (in the order of their smoke and their projectiles), then
// plain parts.
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "game/core/Easing.h"
#include "game/core/MyList.h"
#include "game/enemies/Enemy.h"
#include "game/monsters/MonsterTranslate.h"

namespace engine {
class GameObject;
}

namespace game {

class AngryPlantFlowerProjectile;
class EnemyProjectile;

class AngryPlant : public Enemy {
public:
    enum class EnemyPlantDamageType { BITE = 0, PROJECTILE = 1, BREATHE = 2, FLOWERS = 3 };

    void Update() override;
    void Init() override;
    void Prepare(bool altered, int level, MissionHardType missionHardType, uint8_t isWeaken,
                 bool isCoreBoosted) override;
    void Disable() override;
    void Arrive() override;
    engine::Routine ArriveCoroutine() override;
    void CheckPunchCancel(bool anyway) override;
    // The breathing stage deals its hits after attackStarted is cleared.
    bool AttackUnderWay() const override { return attackStarted || breathAttacking; }
    void KnockOut() override;
    void Attack() override;
    // Reached only when the game forces a strike: mapped onto its own kinds, past its roll and
    // its anti-repeat rule.
    void Strike(DamageType damageType) override;
    void StrikeItself() override;
    bool StartBlocking() override;
    void OnBodyPartTossed(int index) override;
    void AnimatePunched() override;
    const SceneFields<Enemy>* Fields() const override;
    bool SetEffect(std::string_view name, engine::ParticleSystem* effect) override;
    virtual engine::Routine TeseSoundCoroutine();
    engine::Routine TeaseSoundCoroutine() override;

    // 0.4 with no flower, 0.6, 0.8, 1 with three or more; scales the breath and the barrage.
    float getDamageMultiplier() const;
    EnemyPlantDamageType CorrectDamageType(EnemyPlantDamageType kind);
    void Strike(EnemyPlantDamageType kind);
    void OnFlowerTossed() { --flowersCount; }
    void OnFlowerRestored();
    engine::Routine BreatheDamageCoroutine();
    engine::Routine FlowerDamageCoroutine();
    engine::Routine FlowerDamageTotalCoroutine();
    engine::Routine AttackSoundCoroutine(EnemyPlantDamageType kind);
    engine::Routine DodgeCoroutine();

    static constexpr int FLOWERS = 3;
    static constexpr float biteAttackTime = 80.0f / 60.0f;
    static constexpr float projectileStartTime = 95.0f / 60.0f;
    static constexpr float flowersStartTime = 1.0f;
    static constexpr float biteDamage = 0.25f;
    static constexpr float projectileDamage = 0.42f;
    static constexpr float breatheDamageTotal = 0.5f;
    static constexpr int breatheRounds = 12;
    static constexpr float breatheDuration = 74.0f / 60.0f;
    static constexpr float breatheDamagePartial = breatheDamageTotal / breatheRounds;
    static constexpr float flowersDamageTotal = 0.5f;
    static constexpr int flowersRounds = 15;
    static constexpr float flowersDuration = 3.5f;
    static constexpr float flowersDamagePartial = flowersDamageTotal / flowersRounds;

    int dodgeCondition = 0;
    int flowersCondition = 0;
    int projectileCondition = 0;
    int breatheCondition = 0;
    int biteCondition = 0;
    int damageCondition = 0;
    int dieCondition = 0;
    int teaseCondition = 0;
    int stunnedCondition = 0;  // a bool
    engine::WaitSeconds waitForBreatheDamage{breatheDuration / breatheRounds};
    bool breathAttacking = false;
    engine::WaitSeconds waitForFlowerDamage{flowersDuration / flowersRounds};
    bool flowerAttacking = false;
    int flowersCount = FLOWERS;
    std::vector<engine::Ref<engine::ParticleSystem>> smokeFXs;
    engine::AudioClipRef flowerRestoredClip;
    engine::Vector3 posStd{0.0f, 0.0f, 0.0f};
    engine::Vector3 posBite{0.0f, 0.3f, 1.0f};
    engine::Vector3 rotBite{-26.355f, 0.0f, 0.0f};
    engine::Vector3 posProjectile{0.0f, 0.0f, -1.5f};
    engine::Vector3 posKnockout{0.0f, 0.0f, -2.0f};
    engine::AnimationCurve curveBite, curveProjectile, curveKnockout, curveDamaged;
    std::unique_ptr<Easing::Curve> easingBite, easingProjectile, easingKnockout, easingDamaged;
    MonsterTranslate tweenTranslate;
    engine::Ref<engine::Transform> rotatorTransform;
    TweenValue tweenBreatheRot;
    engine::Vector3 rotatorRotFrom, rotatorRotDiff;
    engine::Vector3 rotBreatheFrom{0.0f, 25.0f, 0.0f};
    engine::Vector3 rotBreatheTo{0.0f, -55.0f, 0.0f};
    bool breatheStage = false;
    bool breatheModeMain = true;
    engine::AudioClipRef biteClip, breatheClip, flowersClip, teaseClip, digOutSound, digInSound;
    engine::Ref<engine::ParticleSystem> dirtFX;
    engine::Ref<EnemyProjectile> projectile;
    engine::Ref<engine::ParticleSystem> breatheFX;
    std::vector<engine::Ref<AngryPlantFlowerProjectile>> flowerProjectiles;
    EnemyPlantDamageType currDamageTypeToStrike = EnemyPlantDamageType::BITE;
    MyList<EnemyPlantDamageType> currDamageTypeList{6};
    engine::Ref<engine::Transform> nestTransform;
    engine::Ref<engine::GameObject> nestGO;
    engine::Ref<engine::ParticleSystem> dirtParticles;
    bool activeOnScene = false;
    engine::Ref<engine::GameObject> stinksGO;
    float lastTimeShakedOnMove = 0.0f;

private:
    // The flowers' muzzles and clouds as the scene authors them, in flower order.
    std::vector<engine::Ref<engine::ParticleSystem>> muzzleFXs, cloudFXs;
    void OnBreatheStart();
    void OnBreatheRepeat();
    void BreatheRotStep(float v);
    void MoveBody(engine::Vector3 position, engine::Vector3 angles, float time, const Easing* easing);
    void MoveBodyKeepingRotation(engine::Vector3 position, float time, const Easing* easing);
    engine::Transform* Plant() const;
};

}  // namespace game
