#pragma once
// The base of every fighting enemy: monsters, bosses, the herd and the league robot. It owns
// what they share: the one-time set-up, the per-fight preparation with its level scaling and
// caps, the arrival, the behaviour loop that decides at the end of each of its cycles whether
// to attack or block, the attack protocol subclasses fill in (Attack -> Strike ->
// StrikeItself), the anti-repeat rule of attack kinds, the player's hit through the body parts
// with its reactions, the parts' set-up, the damage dealt to the player, the stun, the
// knock-out and the white hit blink. Subclasses fill in the attacks and the small hooks.
//
// The director (EnemyController) owns every enemy, initialises it once and drives the current
// one; the base reports a knock-out back to it. An enemy's body (and the rest of its Init) may
// wait for the first fight that needs it: whatever reaches the parts asks for the body first.
// An enemy decides nothing per frame: its loop, strikes and blinks are tweens, its waits are
// routines on its own object (they end when the enemy is hidden).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/MyList.h"
#include "game/core/TransformValues.h"
#include "game/core/TweenValue.h"
#include "game/enemies/AttackRoll.h"
#include "game/enemies/DamageType.h"
#include "game/enemies/EnemyType.h"
#include "game/enemies/MissionHardType.h"

namespace engine {
class AnimationCurve;
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

class EnemyAltered;
class EnemyModule;
template <class Owner>
struct SceneFields;
class EnemyWeaponAbstract;
class Shaker;

class Enemy : public engine::Behaviour {
public:
    // Equal when the other is an enemy with the same id.
    bool Equals(const Enemy& other) const { return id == other.id; }

    // ---- difficulty (Enemy_Difficulty.cpp); level may be lowered where a cap bites ----
    virtual float GetHealthTotalForLevel(int& level, MissionHardType missionHardType, bool isWeaken);
    virtual float GetPlayerOneStrikeMultiplierMaxForHardType(MissionHardType missionHardType);
    virtual float GetAverageDamageForLevel(int& level, MissionHardType missionHardType, bool isWeaken);
    virtual float GetHalfDamageMaxForHardType(MissionHardType missionHardType);
    // d(L): up one per level, down one at every fifth.
    static int EffectiveLevel(int level);
    // The level terms of the remote growth values: h(L) and m(L).
    static float LevelHealthMultiplier(int level);
    static float LevelDamageMultiplier(int level);

    virtual float getHealthTotal() const;
    virtual bool hasHighlightedModules() const;
    virtual void Animate(int trigger);
    virtual float GetBlockedDamageMultiplier(bool projectile);
    // dmgType: 0 normal, 1 critical, 2 stun bonus; the caller zeroes it before.
    virtual float GetCorrectedDamage(float damage, bool projectile, float crit, uint8_t& dmgType);
    virtual bool allowBehaviour() const { return allowBehaviour_; }
    virtual void allowBehaviour(bool value) { allowBehaviour_ = value; }

    // ---- lifecycle ----
    virtual void Init();
    // The director's start-up call in place of Init: Init at once, or, while the body waits to
    // be built, the hidden state Init would leave the enemy in, with Init kept for the body.
    void InitOrDefer();
    // isWeaken: 0 none, 1 the weaken feature (bigger total, half health), 2 a mission retried
    // many times (less health). A negative level means the player's.
    virtual void Prepare(bool altered, int levelToCalc, MissionHardType missionHardType, uint8_t isWeaken,
                         bool isCoreBoosted);
    virtual void Disable();
    virtual void Arrive();
    virtual engine::Routine ArriveCoroutine();
    virtual void OnActivate();
    virtual void CheckPunchCancel(bool anyway);
    // damage: a share of the level damage; damagePercentMin 0 takes DAMAGE_DEF_MIN_PERCENT.
    virtual void InflictDamageToThePlayer(float damage, DamageType damageType, float damagePercentMin);
    // The player's hit, one flow for every enemy: ignored while knocked out or outside the
    // active fight; corrected, spread over the body parts, checked against the attack's break
    // window, taken from health and shown on the bar; then the knock-out, the blocked or the
    // punched reaction with the hit effect, sound and vibration. Enemies change the reactions
    // through the hooks below rather than the flow.
    virtual void DealDamage(float damage, bool projectile, float crit);
    // Reports the defeat to the director each time it runs, so subclasses guard it with
    // knockedOut.
    virtual void KnockOut();
    virtual engine::Routine KnockOutCoroutine();
    virtual void Stun();
    virtual void UnHighlight(EnemyModule* aimedModule);
    virtual void OnPlayerDefeated() {}
    virtual void OnLevelLost();
    virtual void Action();
    virtual void Attack();
    virtual void Strike(DamageType damageType) = 0;
    virtual void StrikeItself() {}
    virtual void OnAttackPerformed() {}
    virtual engine::Routine UnrestrictActionsOnAttackCoroutine(float delay);
    // The base reactions play the animations of `reactions` (below), so a monster overrides
    // one only for what it does besides: KnockOut its knock-out (and the stars), Stun its stun
    // (and the held bool), StartBlocking a real block and EndBlocking the way back to idle.
    virtual bool StartBlocking();
    virtual void EndBlocking();
    // The taunt during the player's revive: its animation, then TeaseSoundCoroutine on a shown
    // enemy; nothing for an enemy without one.
    virtual void Tease();
    virtual engine::Routine TeaseSoundCoroutine();

    // ---- hooks of the shared flows ----
    // What Init sets that others read before the enemy's first fight: a value every enemy
    // shares, the kind's instance, the hardness caps the mission screens judge by. It runs
    // where the director's start-up initialises the enemy, also while the rest of Init waits
    // for the body, and not again when that Init comes: the last enemy initialised at start-up
    // keeps the last word. An Init override calls it through InitSharedIfDue.
    virtual void InitShared() {}
    // A body part's knock-off, by its index in bodyParts; every part reports it.
    virtual void OnBodyPartTossed(int /*index*/) {}
    // Whether Prepare readies body part `index` this fight; a part left out stays hidden, is
    // never aimed at and never carries the boosted core.
    virtual bool PreparesBodyPart(int /*index*/) const { return true; }
    // The fields the scene authors for the enemy by name, which the setters below fill; none for
    // an enemy without any.
    virtual const SceneFields<Enemy>* Fields() const { return nullptr; }
    // A sound the scene authors for the enemy under its own name (a roar, a bite); false, with
    // nothing kept, for a name the enemy does not have.
    virtual bool SetSound(std::string_view name, const engine::AudioClipRef& clip);
    // The poses and timing curves of the enemy's own moves, authored by name likewise.
    virtual bool SetPose(std::string_view name, engine::Vector3 value);
    virtual bool SetCurve(std::string_view name, const engine::AnimationCurve& curve);
    virtual bool SetGradient(std::string_view name, const engine::Gradient& gradient);
    // An effect the scene places on one of the enemy's parts (a muzzle flash).
    virtual bool SetEffect(std::string_view name, engine::ParticleSystem* effect);
    // A node of the model the enemy moves itself (a head to spin, a pivot to turn the body on).
    virtual bool SetBone(std::string_view name, engine::Transform* bone);
    // A switch of the enemy's scene setup (which parts its model has).
    virtual bool SetFlag(std::string_view name, bool value);
    // A hit that knocked a part off: it ends the block and the attack under way.
    virtual void OnPartKnockedOffByHit();
    // Whether an attack is under way for a knock-off to cancel. An attack that clears
    // attackStarted before its last blow (a breath of partial hits) answers for that part too.
    virtual bool AttackUnderWay() const { return attackStarted; }
    // Whether a hit counts at all: not while knocked out or outside the active fight.
    virtual bool TakesHits() const;
    // After the correction, before the body parts take the hit.
    virtual void OnHitArriving() {}
    // After the body parts, what of the hit reaches health (a weak point's share, a block's);
    // false ends the hit there.
    virtual bool ScaleHit(float& /*damage*/, uint8_t /*hitMode*/) { return true; }
    // After the attack's cancel check, before health is taken: the damage as passed in, before
    // any correction (a shield that drains by the blow's raw size reads it).
    virtual void OnHitTaken(float /*damageAsPassed*/) {}
    // Health below it after a hit is none.
    virtual float KnockOutMargin() const { return minHealthMargin; }
    // The hit that took the last health: the knock-out, the hit effect at full size, the
    // knock-out sound and a long vibration.
    virtual void OnKnockedOutByHit(float damage, bool projectile, uint8_t hitMode, engine::Vector3 hitPos);
    virtual void AnimateBlocked() {}
    virtual void AnimatePunched() {}
    // The blocked hit: the blocked animation, the blocked sound and a short vibration.
    virtual void OnHitWhileBlocking();
    // The plain hit: one white blink (with the punched animation when no attack is under way)
    // per limiter window for all enemies, the shake, the punched restriction, the hit sound
    // and the vibration of the hit mode.
    virtual void OnPunched(float damage, bool projectile, uint8_t hitMode);
    // After the blocked or plain reaction, before the hit effect: a recovery move, say.
    virtual void AfterHitReaction() {}
    // dmgClip with the settings below; an enemy with other sounds at these moments overrides it.
    virtual void PlayDamageSound(bool projectile, bool knockOut);
    virtual engine::Routine PunchedCoroutine();

    // The animations of the base reactions, as trigger ids read at Init (0: none).
    struct Reactions {
        int knockOut = 0;
        bool knockOutStars = false;  // the knocked-out stars over the enemy with it
        int stun = 0;
        int stunHeld = 0;  // a bool held from the stun until a second before it ends
        int block = 0;     // a real block's
        int blockEnd = 0;  // back to idle when the block ends
        int tease = 0;
    };

    // ---- not virtual ----
    // A negative time blocks for blockTimeLong of the stat set in use.
    bool Block(float time);
    DamageType CorrectDamageType(DamageType damageType, bool allowWeapon);
    float GetCorrectDelayBetweenActions(float delay) const { return bossEnemy ? delay * 0.6f : delay; }
    float GetAverageDamageCurr(float takeAs) const { return currLevelDamageMultiplier * takeAs; }
    void Shake(float force);
    engine::Routine StartDelayBeforeBehaveCoroutine();
    engine::Routine StunnedCoroutine();
    // Clears the held stun bool a second before the stun ends.
    engine::Routine DisableStunnedCoroutine();
    // The parts' shared set-up, run by Init, Prepare and Disable: the knock-off callbacks, the
    // level health and the core-boosted part (a random start, then the first part good for
    // boosting, wrapping round once), and hiding them.
    void InitBodyParts();
    void PrepareBodyParts(uint8_t isWeaken, bool isCoreBoosted);
    void DisableBodyParts();

    // ---- properties ----
    bool useWeapon() const;
    const engine::Gradient& damageParticlesGradient() const;
    float getHealthPercent() const;
    bool restrictActions() const {
        return restrictActionsOnAttackCondition || restrictActionsOnPunchedCondition;
    }
    // By the player's level, not the fight's.
    static float BASIC_ENEMY_HEALTH_MULTIPLIER();
    // The stat set the behaviour reads: the altered one when the fight uses it.
    float blockTimeLongInUse() const;
    int blockActionUnderDangerFrequencyInUse() const;
    float playerPrepareAttackTimeToBlockInUse() const;
    float delayBetweenActionsMinInUse() const;
    float delayBetweenActionsMaxInUse() const;

    static void ResetStatics();

    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Animator> animator;
    engine::Ref<Shaker> shaker;
    static constexpr float MAX_SHAKING_FORCE = 0.8f;
    EnemyType enemyType = EnemyType::ORDINARY;
    int timesUsed = 0;
    int id = 0;
    static constexpr int LEVEL_STEP_DOWN_INTERVAL = 5;
    static constexpr float BASIC_ENEMY_DAMAGE_MULTIPLIER = 0.625f;
    float currLevelHealthMultiplier = 1.0f;
    float currLevelDamageMultiplier = 1.0f;
    bool bossEnemy = false;
    static constexpr float DAMAGE_DEF_MIN_PERCENT = 0.2f;
    static constexpr int CHECK_REDUCE_LVL_FROM_LVL = 6;
    engine::Vector2 playerOneStrikeMultiplierMax_easy{2.7f, 3.1f};
    engine::Vector2 playerOneStrikeMultiplierMax_medium{3.9f, 4.3f};
    engine::Vector2 playerOneStrikeMultiplierMax_hard{5.0f, 5.4f};
    engine::Vector2 halfDamageMax_easy{0.29f, 0.32f};
    engine::Vector2 halfDamageMax_medium{0.39f, 0.43f};
    engine::Vector2 halfDamageMax_hard{0.48f, 0.52f};
    static constexpr float DUMMY_DUMB_WEAKEN_HP = 0.7f;
    float attackTime = 1.0f;
    DamageType damageTypeToStrike = DamageType::SIMPLE;
    TweenValue tweenStrikeItself;
    float healthTotal = 1.0f;
    float health = 1.0f;
    static constexpr float minHealthMargin = 0.01f;
    engine::Ref<engine::Transform> healthBarTargetTransform;
    engine::Vector3 healthBarTargetOffset;
    engine::Ref<engine::Transform> stunnedEffectTargetTransform;
    engine::Vector3 stunnedEffectTargetOffset;
    bool hasBodyParts = false;
    std::vector<engine::Ref<EnemyModule>> bodyParts;
    engine::Ref<EnemyWeaponAbstract> weapon;
    bool useWeapon_ = false;
    float stunnedTime = 4.317f;
    float delayBeforeStunnedFX = 0.75f;
    bool attackStarted = false;
    float attackStartTime = 0.0f;  // real time since start-up
    float attackBreakTimeGap = 0.0f;
    bool stunned = false;
    bool blocking = false;
    static inline float stunnedDamageMultiplier = 2.0f;
    MyList<DamageType> damageTypeList{10};  // newest first; the 6 newest count
    static constexpr int DAMAGE_TYPE_HISTORY = 6;
    float blockTimeLong = 2.25f;
    int blockActionUnderDangerFrequency = 5;
    float playerPrepareAttackTimeToBlock = 1.25f;
    bool knockedOut = false;
    bool allowBehaviour_ = true;
    float startDelayBeforeBehave = 0.25f;
    bool behave = false;
    float delayBetweenActionsMin = 2.5f;
    float delayBetweenActionsMax = 3.0f;
    TweenValue tweenBehaviour;
    bool restrictActionsOnAttackCondition = false;
    bool restrictActionsOnPunchedCondition = false;
    bool trappedOnRestricted = false;
    std::shared_ptr<engine::Material> material;
    std::string texture;  // empty: none
    engine::Color emissionColorStd{0.11764706f, 0.11764706f, 0.11764706f, 1.0f};
    engine::Gradient damageParticlesGradient_;
    MyList<engine::Material*> materialsToTweenWhiteBlink{4};
    MyList<engine::Color> colorsToTweenWhiteBlink{4};
    TweenValue tweenWhiteBlink;
    static inline engine::Color colorWhiteBlink{2.5f, 2.5f, 2.5f, 2.5f};
    float landingTime = 0.383f;
    float knockOutTime = 1.833f;
    float punchedRestrictTime = 1.2f;
    struct HitSound {
        float volume = 1.0f;
        uint8_t source = 0;
        float pitch = 1.0f;
    };
    engine::AudioClipRef dmgClip;  // the hit sound
    HitSound dmgSoundKnockOut{0.7f, 2, 0.8f};
    HitSound dmgSoundPunch{0.7f, 0, 1.0f};
    HitSound dmgSoundShot{0.4f, 0, 1.0f};
    int alteredOnPlanetID_Mod2 = -1;
    engine::Ref<EnemyAltered> alteredVersion;
    bool altered = false;
    static inline float lastTimeColorBlinked = 0.0f;
    float levelCompleteDelay = 0.681f;
    engine::Ref<engine::Transform> auraBoneTransform;
    TransformValues auraTransformValues;
    std::string enemySprite;
    std::string enemyName;
    bool isCoreBoosted = false;
    // The delay of a dedicated boss's own music after the fight's gong.
    float musicStartDelay = 0.0f;
    // The model with its parts, weapon and effects, which only a fight needs; content hands
    // over its builder where it builds the enemy on first need.
    engine::DeferredPart body{"an enemy's body"};
    Reactions reactions;
    // The monster's attack roll, from its entry.
    AttackRoll attackRoll;

protected:
    // InitShared, unless the start-up ran it already while this Init waited for the body.
    void InitSharedIfDue() {
        if (!body.SettingUpLate()) InitShared();
    }

private:
    void WhiteBlinkStep(float v);

};

}  // namespace game
