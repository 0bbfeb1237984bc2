#pragma once
// The base of the two bosses. It runs the whole boss flow that both share: the level scaling
// of a boss mission, the arrival with the boss ring, the activation (a step of the boss-fight
// daily mission and the boss health bar), an action loop that picks attacks from an authored
// menu with an anti-repeat history of six, a charged attack broken by losing a share of the
// health during its wind-up, damage taken only through the weak point's factor, block, stun,
// tease and knock-out. A boss fills in how each attack kind starts, its damage table, its hit
// sounds and its white-blink colours.
//
// The director drives it through Enemy's operations; the boss's animation controller forwards
// the clips' events, and its weapons report their missiles' arrivals (InflictDamageToThePlayer).
#include <array>

#include "engine/animation/AnimationCurve.h"
#include "engine/routine/Routine.h"
#include "game/enemies/Enemy.h"
#include "game/monsters/bosses/EnemyBossAttackType.h"

namespace engine {
class GameObject;
}

namespace game {

class BossAnimationController;
class BossWeakPoint;
class EnemyBossWeaponAbstract;
class EnemySoundManagerAbstract;

class EnemyBossAbstract : public Enemy {
public:
    using AttackType = EnemyBossAttackType;

    bool hasHighlightedModules() const override;
    float GetCorrectedDamage(float damage, bool projectile, float crit, uint8_t& dmgType) override;
    bool allowBehaviour() const override { return allowBehaviour_; }
    void allowBehaviour(bool value) override;
    void Init() override;
    // The bosses' hardness caps, which the mission screens judge a boss mission by.
    void InitShared() override;
    void Prepare(bool altered, int levelToCalc, MissionHardType missionHardType, uint8_t isWeaken,
                 bool isCoreBoosted) override;
    void Disable() override;
    void Arrive() override;
    void OnActivate() override;
    bool TakesHits() const override;
    void OnHitArriving() override;
    bool ScaleHit(float& damage, uint8_t hitMode) override;
    // Health reaches none only when the hit takes it all.
    float KnockOutMargin() const override { return 0.0f; }
    void OnKnockedOutByHit(float damage, bool projectile, uint8_t hitMode, engine::Vector3 hitPos) override;
    // A part knocked off ends neither the block nor the attack of a boss.
    void OnPartKnockedOffByHit() override {}
    void OnHitWhileBlocking() override;
    void OnPunched(float damage, bool projectile, uint8_t hitMode) override;
    void PlayDamageSound(bool projectile, bool knockOut) override;
    void KnockOut() override;
    void Stun() override;
    void UnHighlight(EnemyModule* aimedModule) override;
    void OnPlayerDefeated() override;
    void Action() override;
    void Attack() override;
    void Tease() override;

    virtual bool takingDamage() const { return takingDamage_; }
    virtual void takingDamage(bool value);
    virtual bool IsPlayerAttacking() const;
    virtual void InflictDamageToThePlayer(AttackType attackType, bool unavoidable) = 0;
    virtual void EndTakeDamage() { takingDamage(false); }
    virtual void EndStun() { stunned = false; }
    virtual void StopTease() { teasing = false; }
    virtual void EndAttack();
    virtual void AbortAttack();
    virtual void Block();
    virtual void Dodge();
    virtual void EndBlock() { blocking = false; }
    virtual void EndDodge() { dodging = false; }
    virtual void ComboAttack();
    virtual void ContinuingAttack();
    virtual void DamageFromContinuingAttack() { InflictDamageToThePlayer(AttackType::Continuing, false); }
    virtual void ChargedUnavoidableAttack();
    virtual engine::Routine ChargedUnavoidableAttackCoroutine();
    virtual void StartCharge();
    virtual void UnavoidableAttack();
    virtual EnemyBossWeaponAbstract* CurrentWeapon(AttackType /*attackType*/) { return nullptr; }
    virtual void SpawnMissile(AttackType /*attackType*/) {}
    virtual void ShotFromWeapon(AttackType attackType) = 0;
    virtual void PlayWeaponEffects(AttackType attackType, bool state) = 0;
    virtual void CounterAttack();
    virtual void ShortAttack() {}
    virtual void DamageFromTailStrike() {}
    virtual void DamageFromFire() {}

    // ---- what each boss gives ----
    // Starts the kind's operation; false for a kind this boss has no attack of.
    virtual bool StartAttackOfKind(AttackType kind) = 0;
    // The four kinds the anti-repeat rule counts, in tie order.
    virtual std::array<AttackType, 4> TrackedKinds() const = 0;
    // The rest colour of each blink material, appended at Init.
    virtual void AddWhiteBlinkColors() = 0;
    virtual void PlayNoDamageSound() = 0;
    virtual void PlayKnockOutSound() = 0;
    virtual void PlayHitSound() = 0;

    bool allowAction() const;
    bool CheckPunchCancel();
    AttackType CorrectDamageType(AttackType drawn);
    // Health as a share of the total (0..1), which the charge break and the weak point read.
    float healthFraction() const { return health / getHealthTotal(); }

    // One blow to the player: its damage and the share of it that always gets through.
    void DealToPlayer(float damage, float minShare, DamageType type);

    engine::Ref<engine::GameObject> _enemyModel;
    engine::Ref<EnemySoundManagerAbstract> _enemySound;
    engine::Ref<BossAnimationController> _animationController;
    bool isAttacking = false;
    bool restrictActionsAfterAttack = false;
    bool teasing = false;
    bool blocking_available = false;
    bool dodging = true;
    float blockedDamageMultiplier = 0.5f;
    std::vector<AttackType> _availableAttacks;
    float damagePercentToBreakChargeAttack = 0.2f;
    std::vector<engine::Ref<EnemyBossWeaponAbstract>> _weapons;
    engine::Ref<EnemyBossWeaponAbstract> _weapon;
    float _attackChargeTime = 3.0f;
    engine::RoutineHandle _unavoidableAttackCoroutine;
    engine::WaitSeconds _attackChargeDelay{3.0f};
    float _enemyHealthAtStartCharge = 0.0f;
    int damageAttemptsContinuingAttack = 0;
    float continuingAttackDamagePartial = 0.0f;
    float comboAttackDamageTotal = 40.0f;
    float continuingAttackDamageTotal = 40.0f;
    float chargedAttackDamageMax = 40.0f;
    float counterAttackDamage = 25.0f;
    float shortAttackDamage = 25.0f;

    TweenValue tweenTakingDamage;
    bool takingDamage_ = false;
    engine::Ref<BossWeakPoint> weakPoint;
    float damageMultiplier = 0.0f;
    TweenValue tweenMove;
    engine::Vector3 posFrom;
    engine::Vector3 posDiff;
    engine::AnimationCurve curveOnBlocked;  // no keys: linear
    float lastTimeAnimatedPunched = -1.0f;
    MyList<AttackType> damageTypeListBoss{10};
    bool charging = false;

    static constexpr float MIN_DAMAGE_MULTIPLIER = 0.15f;
    static constexpr float BLOCK_TIME = 3.0f;
    static constexpr float CONTINUING_AURA_TIME = 5.0f;
    static constexpr float RESTRICT_AFTER_ATTACK_TIME = 0.5f;

protected:
    // A hit the boss lives through: the charge break, else the hit animation unless it attacks,
    // blocks or is stunned.
    void ReactToHit();
    engine::Routine EndAttackCoroutine();
    engine::Routine BlockingCoroutine();
    engine::Routine ContinuingAttackCoroutine();
    void ChargeAuraOn(bool punch);
    void ChargeAuraOff();
};

}  // namespace game
