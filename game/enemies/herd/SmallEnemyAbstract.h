#pragma once
// One member of a herd: a small flying robot or creature that the herd seats on its near or
// far structure. Once the fight is active it wanders from seat to seat, now and then attacks
// the player on its own in the herd's rhythm of attack windows, flinches and blinks white when
// hit, and explodes into debris when its health is used up, possibly dropping cores. The aim
// treats it like a body part, so it is an EnemyModule with its own highlight, hit and reset.
//
// The flow is the same for every kind; a kind fills in how it shows up, how it attacks and how
// it breaks an attack off. Its waits are routines on its own object (they end when it is
// hidden); its arrival runs on the tween host.
#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/Easing.h"
#include "game/core/TweenValue.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/herd/SmallEnemyType.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class Shaker;
class SmallEnemiesHerd;
class SmallEnemyCollider;
class SmallEnemyPart;
class SmallEnemySeat;

class SmallEnemyAbstract : public EnemyModule {
public:
    void Update() override;

    // ---- EnemyModule slots ----
    bool isHighlighted() const override { return highlighted; }
    void Highlight(float damagePercent) override;
    void UnHighlight() override;
    void Disable() override;

    // ---- own slots ----
    virtual void Init(SmallEnemiesHerd* owner);
    virtual void Prepare(float maxHealth, float damageMultiplier, bool isCoreBoosted, bool isWeaken);
    virtual engine::Routine ArriveCoroutine(float delay);
    virtual void ShowUp() = 0;
    // Starts an attack when nothing refuses it.
    virtual bool CheckAction();
    virtual void Attack() = 0;
    virtual void OnAttackComplete();
    // True when nothing committed runs any more (a prepared attack is broken off here).
    virtual bool CheckCancelAttack();
    virtual void BreakAttack(bool anyway) = 0;
    // Takes its share of v (the hit's damage still unused) and leaves the rest in v; true
    // when the hit destroyed it.
    virtual bool HitHighlighted(float& damage);
    virtual void OnDestroyEffect() {}
    virtual engine::Routine TakingDamageCoroutine();

    // ---- not virtual ----
    void Arrive(float delay);
    void OnActivate();
    void OnPlayerDefeated();
    void Tease();
    void Animate(int condition);
    void Shake(float force);
    void SetOutlined(bool o);
    void SetDamageMultiplier(float value) { damageMultiplier = value; }
    bool allowBehaviour() const { return allowBehaviour_; }
    void allowBehaviour(bool value);
    bool allowAction() const;
    bool onlyMelee_available() const { return smallEnemyType == SmallEnemyType::MELEE; }
    float getDamage() const { return damage * damageMultiplier; }
    bool targeted() const { return highlighted; }
    bool wanderingPaused() const { return tweenMoveAround.state == Tween::State::PAUSE; }

    engine::Ref<engine::Transform> targetTransform;
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Animator> animator;
    engine::Ref<Shaker> shaker;
    static constexpr float MAX_SHAKING_FORCE = 0.8f;
    engine::Ref<SmallEnemiesHerd> herd;
    bool springToTarget = false;
    float springStrength = 15.0f;
    int teaseCondition = 0;
    int damageCondition = 0;
    int idleCondition = 0;
    int flyCondition = 0;
    SmallEnemyType smallEnemyType = SmallEnemyType::GUNNER;
    engine::Ref<SmallEnemyCollider> enemyCollider;
    bool inUse = false;
    float damage = 1.0f;
    float damageMultiplier = 1.0f;
    bool destroyed = false;
    bool closeRange = false;
    float takeDamagePercent = 1.0f;
    float moveAroundTimeMin = 0.75f;
    float moveAroundTimeMax = 1.0f;
    float moveAroundDelayMin = 1.25f;
    float moveAroundDelayMax = 2.5f;
    engine::Vector3 posFrom;
    engine::Vector3 posDiff;
    engine::Vector3 rotFrom;
    engine::Vector3 rotDiff;
    TweenValue tweenMoveAround;
    const Easing* easingZ = &Easing::Linear::inst;
    engine::Ref<SmallEnemySeat> seatCurr;
    float delayBetweenActionsMin = 1.5f;
    float delayBetweenActionsMax = 3.0f;
    float delayBetweenActionsCurr = 0.0f;
    bool allowBehaviour_ = false;
    bool attackPreparing = false;
    bool attacking = false;
    bool takingDamage = false;
    float lastTimeAttackPerformed = 0.0f;  // real time
    float takeDamageTime = 0.667f;
    engine::Ref<engine::Transform> explosionTransform;
    engine::Ref<engine::ParticleSystem> explosionFX;
    engine::Ref<engine::AudioSource> explosionSFX;
    std::vector<engine::Ref<SmallEnemyPart>> parts;
    bool outlined = false;

    // Where the kinds aim their blows: the player.
    static constexpr engine::Vector3 kPlayerPoint{0.0f, 2.75f, 0.0f};

protected:
    // The kind's own set-up, before the object is hidden.
    virtual void InitKind() {}
    // One blow on the player of the member's share of the level damage.
    void StrikePlayer();

private:
    void ChooseNextMove();
    void OnMoveCycleEnd();
    void MoveStep(float v);
    void ResumeWandering();
    void Destroy();
    void Flinch(bool interruptible);
    engine::Routine StartBehaviourCoroutine();
    engine::Routine BehaviourCheckCoroutine();

    engine::RoutineHandle flinchRoutine;
    bool behaviourStartPending = false;
};

}  // namespace game
