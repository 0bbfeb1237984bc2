/*
 * Carries an enemy through a fight: Init builds it, Prepare sets its strength for a level, Arrive
 * and OnActivate bring it in, and a repeating tween then calls Action to choose between attack and
 * block. Hits enter through DealDamage, which corrects the damage, offers it to the body parts,
 * lowers the health and ends in a knock-out, a blocked hit or a punch reaction. The flags for
 * stun, block and the two restrictions are shared by both sides: hits and attacks set them, timed
 * routines clear them, and Action waits while one is set. KnockOut stops the loop and reports the
 * defeat to the director.
 */
#include "game/enemies/Enemy.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/math/SaturatingInt.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/EnemyHitAddVFX.h"
#include "game/battle/GameManager.h"
#include "game/battle/HealthBar.h"
#include "game/battle/KnockedOutEffect.h"
#include "game/battle/MainCamera.h"
#include "game/battle/MissionDescription.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PunchFX.h"
#include "game/battle/Scope.h"
#include "game/battle/StunnedEffect.h"
#include "game/core/Shaker.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/core/VibrationUnit.h"
#include "game/core/save/PrefsProgress.h"
#include "game/enemies/EnemyAltered.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyWeaponAbstract.h"
#include "game/enemies/LandingFX.h"
#include "game/enemies/SceneFields.h"

namespace game {

namespace {
constexpr const char* kEmissionColor = "_EmissionColor";
}  // namespace

// These values are static and so outlive a single enemy; this puts back their starting state.
void Enemy::ResetStatics() {
    stunnedDamageMultiplier = 2.0f;
    colorWhiteBlink = {2.5f, 2.5f, 2.5f, 2.5f};
    lastTimeColorBlinked = 0.0f;
}

// ---------------------------------------------------------------- properties

float Enemy::getHealthTotal() const {
    // Level, caps and weakening go into the multiplier, so the authored healthTotal stays
    // untouched between fights.
    return currLevelHealthMultiplier * healthTotal;
}

float Enemy::getHealthPercent() const {
    return health / getHealthTotal();
}

// This and the getters below read the altered version only when the enemy is altered and has one;
// otherwise its own values hold.
bool Enemy::useWeapon() const {
    if (altered && alteredVersion) return alteredVersion->useWeapon;
    return useWeapon_;
}

const engine::Gradient& Enemy::damageParticlesGradient() const {
    if (altered && alteredVersion) return alteredVersion->damageParticlesGradient;
    return damageParticlesGradient_;
}

float Enemy::blockTimeLongInUse() const {
    return altered && alteredVersion ? alteredVersion->blockTimeLong : blockTimeLong;
}
int Enemy::blockActionUnderDangerFrequencyInUse() const {
    return altered && alteredVersion ? alteredVersion->blockActionUnderDangerFrequency
                                     : blockActionUnderDangerFrequency;
}
float Enemy::playerPrepareAttackTimeToBlockInUse() const {
    return altered && alteredVersion ? alteredVersion->playerPrepareAttackTimeToBlock
                                     : playerPrepareAttackTimeToBlock;
}
float Enemy::delayBetweenActionsMinInUse() const {
    return altered && alteredVersion ? alteredVersion->delayBetweenActionsMin : delayBetweenActionsMin;
}
float Enemy::delayBetweenActionsMaxInUse() const {
    return altered && alteredVersion ? alteredVersion->delayBetweenActionsMax : delayBetweenActionsMax;
}

bool Enemy::hasHighlightedModules() const {
    // hasBodyParts is set in Init, so before that the answer is false.
    if (!hasBodyParts) return false;
    for (const engine::Ref<EnemyModule>& part : bodyParts)
        if (part && part->isHighlighted()) return true;
    return false;
}

void Enemy::Animate(int trigger) {
    if (animator) animator->SetTrigger(trigger);
}

float Enemy::GetBlockedDamageMultiplier(bool /*projectile*/) {
    // At 1 a block takes nothing off the hit.
    return 1.0f;
}

float Enemy::GetCorrectedDamage(float damage, bool projectile, float crit, uint8_t& dmgType) {
    if (Scope* scope = Scope::inst.Get()) scope->ShowHitCross(0);
    // A stunned enemy takes the larger of the multiplied damage and the crit. With a multiplier of
    // 2, damage 10 and crit 15 give 20 and type 2; crit 25 gives 25 and type 1.
    if (stunned) {
        const float d = stunnedDamageMultiplier * damage;
        if (d > crit) {
            damage = d;
            dmgType = 2;
        } else {
            damage = crit;
            dmgType = 1;
        }
    } else if (crit > 0.0f) {
        // A crit replaces the damage and is not added to it. Without one, dmgType keeps the
        // caller's value.
        damage = crit;
        dmgType = 1;
    }
    if (blocking) damage *= GetBlockedDamageMultiplier(projectile);
    return damage;
}

bool Enemy::SetSound(std::string_view name, const engine::AudioClipRef& clip) {
    using F = SceneFields<Enemy>;
    // Fields() supplies the table in which the name is looked up. Sounds and effects also pass a
    // table of lists; the other setters pass nullptr there.
    return F::Store(Fields(), &F::sounds, &F::soundLists, *this, name, clip);
}

bool Enemy::SetPose(std::string_view name, engine::Vector3 value) {
    using F = SceneFields<Enemy>;
    return F::Store<engine::Vector3>(Fields(), &F::poses, nullptr, *this, name, value);
}

bool Enemy::SetCurve(std::string_view name, const engine::AnimationCurve& curve) {
    using F = SceneFields<Enemy>;
    return F::Store<engine::AnimationCurve>(Fields(), &F::curves, nullptr, *this, name, curve);
}

bool Enemy::SetGradient(std::string_view name, const engine::Gradient& gradient) {
    using F = SceneFields<Enemy>;
    return F::Store<engine::Gradient>(Fields(), &F::gradients, nullptr, *this, name, gradient);
}

bool Enemy::SetEffect(std::string_view name, engine::ParticleSystem* effect) {
    using F = SceneFields<Enemy>;
    return F::Store(Fields(), &F::effects, &F::effectLists, *this, name, effect);
}

bool Enemy::SetBone(std::string_view name, engine::Transform* bone) {
    using F = SceneFields<Enemy>;
    return F::Store<engine::Ref<engine::Transform>>(Fields(), &F::bones, nullptr, *this, name, bone);
}

bool Enemy::SetFlag(std::string_view name, bool value) {
    using F = SceneFields<Enemy>;
    return F::Store<bool>(Fields(), &F::flags, nullptr, *this, name, value);
}

// ---------------------------------------------------------------- lifecycle

void Enemy::Init() {
    GetGameObject().SetActive(true);
    transform = &GetTransform();
    animator = GetComponentInChildren<engine::Animator>(true);
    // A shaker that is already assigned is kept.
    if (!shaker) shaker = GetComponent<Shaker>();

    // The period of 1 s only serves until the first Action, which sets the time to the next one
    // itself.
    tweenBehaviour = TweenValue(1.0f, nullptr);
    tweenBehaviour.looping = Tween::Looping::REPEAT;
    tweenBehaviour.onRepeat = [this] { Action(); };

    // The two lists run in parallel: a material and its resting emission share an index, so they
    // must be added together.
    if (material) {
        materialsToTweenWhiteBlink.Add(material.get());
        colorsToTweenWhiteBlink.Add(emissionColorStd);
    }
    // Without a director at this moment the tween gets no easing.
    const Easing* blinkEasing =
        EnemyController::inst ? EnemyController::inst->tweenModuleBlinkEasing : nullptr;
    tweenWhiteBlink = TweenValue(
        0.3f, [this](float v) { WhiteBlinkStep(v); }, blinkEasing);
    if (material) material->SetColor(kEmissionColor, emissionColorStd);

    hasBodyParts = !bodyParts.empty();
    if (weapon) weapon->Init(this);

    tweenStrikeItself = TweenValue(1.0f, nullptr);
    tweenStrikeItself.onComplete = [this] { StrikeItself(); };
    InitBodyParts();
    // On the deferred path InitShared has already run by the time Init is called.
    InitSharedIfDue();
}

void Enemy::InitOrDefer() {
    if (body.Built()) {
        Init();
        return;
    }
    // Init would show the enemy and hide it again; without a body only the hiding is left.
    GetGameObject().SetActive(false);
    InitShared();
    body.WhenBuilt([this] { Init(); });
}

void Enemy::InitBodyParts() {
    // The callback captures the index by value, so a part that comes off can be told apart by its
    // place in bodyParts. The null parent marks these as top-level parts.
    const float total = getHealthTotal();
    for (size_t i = 0; i < bodyParts.size(); ++i)
        if (EnemyModule* part = bodyParts[i].Get())
            part->Init(total, [this, i] { OnBodyPartTossed(static_cast<int>(i)); }, nullptr);
}

void Enemy::PrepareBodyParts(uint8_t isWeaken, bool isCoreBoostedArg) {
    // The search walks at most once round the parts: with none marked good for boosting, no
    // part carries the boosted core.
    int boosted = -1;
    const int count = static_cast<int>(bodyParts.size());
    if (isCoreBoostedArg && count > 0) {
        // The walk starts at a random part and wraps: with four parts and a start at 2 it tries 2,
        // 3, 0, 1 and takes the first that suits.
        int k = engine::Random::Range(0, count);
        for (int step = 0; step < count; ++step, k = (k + 1) % count) {
            const EnemyModule* part = bodyParts[static_cast<size_t>(k)].Get();
            if (part && part->goodForCoreBoosting && PreparesBodyPart(k)) {
                boosted = k;
                break;
            }
        }
    }
    // Read after Prepare has settled the multiplier. Only weaken mode 1 reaches the parts as
    // weakened; mode 2 does not.
    const float total = getHealthTotal();
    for (int i = 0; i < count; ++i)
        if (EnemyModule* part = bodyParts[static_cast<size_t>(i)].Get(); part && PreparesBodyPart(i))
            part->Prepare(total, isWeaken == 1, i == boosted);
}

void Enemy::DisableBodyParts() {
    for (const engine::Ref<EnemyModule>& part : bodyParts)
        if (part) part->Disable();
}

// v runs from the blink colour at 0 to the resting colour at 1: between 2.5 and 0.5, v = 0.5 gives
// 1.5. It is clamped so that an overshooting easing cannot leave that range.
void Enemy::WhiteBlinkStep(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    const int n = std::min(materialsToTweenWhiteBlink.Count(), colorsToTweenWhiteBlink.Count());
    for (int i = 0; i < n; ++i) {
        engine::Material* m = materialsToTweenWhiteBlink[i];
        if (!m) continue;
        m->SetColor(kEmissionColor, colorWhiteBlink + (colorsToTweenWhiteBlink[i] - colorWhiteBlink) * v);
    }
}

// The order matters: level multipliers, then their caps, then weakening, then the current health,
// and the body parts last because they take the final total.
void Enemy::Prepare(bool alteredArg, int levelToCalc, MissionHardType missionHardType, uint8_t isWeaken,
                    bool isCoreBoostedArg) {
    GetGameObject().SetActive(false);
    const int playerLevel = PrefsProgress::level;
    // A negative level stands for the player's own.
    if (levelToCalc < 0) levelToCalc = playerLevel;

    MissionDescription::CheckAccountMissionRangesForCurrLevel();
    isCoreBoosted = isCoreBoostedArg;
    // The sum saturates, because a wrapped one would turn negative and make an ordinary enemy a
    // boss.
    bossEnemy = levelToCalc >= engine::SaturatingAdd(playerLevel, MissionDescription::missionHardLevelDiffRangeMin);

    // Both caps are drawn on every preparation, whatever the player's level, so the random
    // sequence does not depend on it.
    const PlayerController* player = PlayerController::inst.Get();
    const bool capped = player && playerLevel >= CHECK_REDUCE_LVL_FROM_LVL;
    currLevelHealthMultiplier = LevelHealthMultiplier(levelToCalc);
    const float e = GetPlayerOneStrikeMultiplierMaxForHardType(missionHardType);
    if (capped) {
        const float s = player->GetOneStrikeDamage();
        // Limits the total to e strikes of the player: with healthTotal 2, a strike of 5 and e = 4
        // the total may be 20, so the multiplier becomes 10.
        if (getHealthTotal() > s * e) currLevelHealthMultiplier = s * e / healthTotal;
    }
    const float m = LevelDamageMultiplier(levelToCalc);
    currLevelDamageMultiplier = m;
    const float f = GetHalfDamageMaxForHardType(missionHardType);
    if (capped) {
        const float reach = player->healthMax + player->armorDefense;
        // With health 80, armour 20 and f = 0.3, reach is 100. A multiplier of 120 gives 60 − 20 =
        // 40, above 30, so it drops to 2 × 0.3 × 100 = 60.
        if (m * 0.5f - player->armorDefense > f * reach) currLevelDamageMultiplier = 2.0f * f * reach;
    }

    // Settled before the texture and the weapon are chosen, as both depend on it.
    altered = alteredArg && alteredVersion;

    if (isWeaken == 2) {
        currLevelHealthMultiplier *= DUMMY_DUMB_WEAKEN_HP;
        health = getHealthTotal();
    } else if (isWeaken == 1) {
        // The total grows but the enemy starts at half of it: a total of 100 becomes 150 to 170,
        // with 75 to 85 left. The bar shows half, and the weakening is applied on top of the cap.
        const float total = getHealthTotal();
        currLevelHealthMultiplier = total * engine::Random::Range(1.5f, 1.7f) / healthTotal;
        health = getHealthTotal() * 0.5f;
    } else {
        health = getHealthTotal();
    }

    // Left true from the last fight, this would make TakesHits refuse the hits of the new one.
    knockedOut = false;
    if (animator) animator->SetEnabled(false);
    damageTypeList.Drop();
    trappedOnRestricted = false;

    if (!texture.empty() && material) {
        // An altered version without a texture of its own keeps the normal one. The same image
        // feeds both the colour and the emission.
        const std::string& inUse =
            altered && alteredVersion && !alteredVersion->texture.empty() ? alteredVersion->texture : texture;
        material->SetTexture("_MainTex", inUse);
        material->SetTexture("_EmissionMap", inUse);
    }
    if (useWeapon() && weapon) weapon->Enable(true);
    PrepareBodyParts(isWeaken, isCoreBoostedArg);
}

void Enemy::Disable() {
    GetGameObject().SetActive(false);
    if (animator) animator->SetEnabled(false);
    // Lifts a lock left from this fight, so that the next one does not start with Action held
    // back.
    allowBehaviour(true);
    behave = false;
    if (weapon) weapon->Disable();
    DisableBodyParts();
}

void Enemy::Arrive() {
    // Activated before the routine is started on it; Prepare left both the object and the animator
    // off.
    GetGameObject().SetActive(true);
    if (animator) animator->SetEnabled(true);
    StartRoutine(ArriveCoroutine());
    if (bossEnemy && EnemyController::inst)
        EnemyController::inst->PlayBossAura(true, auraBoneTransform.Get());
}

engine::Routine Enemy::ArriveCoroutine() {
    // The shake, dust, sound and vibration wait for landingTime so that they come together with
    // the touchdown.
    co_await engine::WaitSeconds{landingTime};
    if (MainCamera* camera = MainCamera::inst.Get()) camera->EnableShaking(1.0f, true, -1.0f);
    if (LandingFX* fx = LandingFX::inst.Get()) fx->Play();
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayEnemyLanding();
    VibrationUnit::Vibrate(12);
}

void Enemy::OnActivate() {
    const float total = getHealthTotal();
    // The bar shows health times 100, the same scale DealDamage uses for its numbers.
    if (HealthBar* bar = HealthBar::inst.Get())
        bar->ShowUp(false, healthBarTargetTransform.Get(), healthBarTargetOffset, total * 100.0f,
                    health / total, false, false);
    // A repeated call refreshes the bar but does not start a second behaviour delay.
    if (behave) return;
    behave = true;
    StartRoutine(StartDelayBeforeBehaveCoroutine());
}

engine::Routine Enemy::StartDelayBeforeBehaveCoroutine() {
    co_await engine::WaitSeconds{startDelayBeforeBehave};
    tweenBehaviour.Start();
    // Flags left over from an earlier fight are cleared here, when the loop starts, so they cannot
    // hold back its first Action.
    stunned = false;
    blocking = false;
    restrictActionsOnAttackCondition = false;
    restrictActionsOnPunchedCondition = false;
    trappedOnRestricted = false;
}

void Enemy::OnLevelLost() {
    behave = false;
    tweenBehaviour.Break();
}

// ---------------------------------------------------------------- behaviour loop

void Enemy::Action() {
    // While something holds the enemy back, the loop checks again every 0.1 s and remembers that
    // it was held.
    if (!allowBehaviour() || restrictActionsOnAttackCondition || restrictActionsOnPunchedCondition ||
        stunned || blocking) {
        trappedOnRestricted = true;
        tweenBehaviour.SetTime(0.1f);
        return;
    }
    if (trappedOnRestricted) {
        // The enemy's own minimum, not the altered one: the recovery pause is a constant of it.
        trappedOnRestricted = false;
        // The first free tick does not act but takes a short pause: with a minimum of 1.2 s it
        // lasts 0.3 to 0.804 s.
        tweenBehaviour.SetTime(
            engine::Random::Range(0.25f * delayBetweenActionsMin, 0.67f * delayBetweenActionsMin));
        return;
    }

    const float a = playerPrepareAttackTimeToBlockInUse();
    const float b = a * 0.5f;
    const PlayerController* player = PlayerController::inst.Get();
    const float p = player ? player->attackPreparingTime() : 0.0f;
    // Maps the player's charging time to a chance of reacting: with a = 1 and b = 0.5, 0.5 s or
    // less gives 0, 0.75 s gives 0.5 and 1 s or more gives 1. If a is 0, q is NaN, the comparison
    // below fails and the enemy attacks.
    const float q = (std::clamp(p, b, a) - b) / (a - b);
    const float r = engine::Random::Value();
    if (r > 0.0f && r <= q) {
        // One reaction in so many is an attack instead: at a frequency of 4, a block is tried
        // three times out of four, and at 1 never. A refused block turns into an attack too.
        const int n = engine::Random::Range(0, blockActionUnderDangerFrequencyInUse());
        if (n == 0 || !Block(-1.0f)) Attack();
    } else {
        Attack();
    }

    float delay = engine::Random::Range(delayBetweenActionsMinInUse(), delayBetweenActionsMaxInUse());
    // A boss waits 40 percent less: 2 s becomes 1.2 s.
    if (bossEnemy) delay *= 0.6f;
    tweenBehaviour.SetTime(delay);
}

// Records only that an attack is running and when it began, which CheckPunchCancel needs for its
// time window.
void Enemy::Attack() {
    attackStarted = true;
    attackStartTime = engine::Time::RealtimeSinceStartup();
}

engine::Routine Enemy::UnrestrictActionsOnAttackCoroutine(float delay) {
    co_await engine::WaitSeconds{delay};
    restrictActionsOnAttackCondition = false;
}

void Enemy::CheckPunchCancel(bool anyway) {
    // A hit cancels an attack only shortly after its start: with a gap of 0.4 s, an attack begun
    // at 10.0 is stopped at 10.3 but not at 10.5. anyway skips this test.
    if (!anyway &&
        !(attackStarted && engine::Time::RealtimeSinceStartup() <= attackStartTime + attackBreakTimeGap))
        return;
    attackStarted = false;
    // Stops the pending blow, so StrikeItself does not run for a cancelled attack.
    tweenStrikeItself.Break();
    restrictActionsOnAttackCondition = false;
    if (EnemyController::inst)
        EnemyController::inst->PlayChargeAura(false, nullptr, auraTransformValues, true);
}

bool Enemy::StartBlocking() {
    // Returning true means the block was taken up; Block passes a false on, and Action then
    // attacks. A trigger of 0 means there is no animation to play.
    blocking = true;
    if (reactions.block) Animate(reactions.block);
    return true;
}

void Enemy::EndBlocking() {
    blocking = false;
    if (reactions.blockEnd) Animate(reactions.blockEnd);
}

void Enemy::Tease() {
    // Without a tease animation there is no tease sound either.
    if (!reactions.tease) return;
    Animate(reactions.tease);
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(TeaseSoundCoroutine());
}

engine::Routine Enemy::TeaseSoundCoroutine() {
    // Ends at once: no sound is played here.
    co_return;
}

namespace {
engine::Routine EndBlockingAfter(Enemy& enemy, float time) {
    co_await engine::WaitSeconds{time};
    enemy.EndBlocking();
}
}  // namespace

bool Enemy::Block(float time) {
    if (!StartBlocking()) return false;
    // A negative time asks for the long block of the version in use.
    StartRoutine(EndBlockingAfter(*this, time < 0.0f ? blockTimeLongInUse() : time));
    return true;
}

// Keeps attacks varied: a kind that already fills three or more places of the recent history is
// swapped for a rarer one.
DamageType Enemy::CorrectDamageType(DamageType damageType, bool allowWeapon) {
    int s = 0, h = 0, pr = 0;
    for (int i = 0; i < damageTypeList.Count() && i < DAMAGE_TYPE_HISTORY; ++i) {
        const DamageType t = damageTypeList[i];
        if (t == DamageType::SIMPLE) ++s;
        if (t == DamageType::HARD) ++h;
        if (t == DamageType::PROJECTILE && allowWeapon) ++pr;
    }
    // Kinds other than these three keep −1 and are never swapped. Without a weapon pr stays 0, so
    // a projectile passes unchanged as well.
    int own = -1;
    if (damageType == DamageType::SIMPLE) own = s;
    if (damageType == DamageType::HARD) own = h;
    if (damageType == DamageType::PROJECTILE) own = pr;
    if (own >= 3) {
        // With three simple, one hard and no projectile in the history, another simple becomes a
        // projectile, since 0 < min(3, 1). Without a weapon it becomes hard, since 1 < 3.
        if (allowWeapon && pr < std::min(s, h))
            damageType = DamageType::PROJECTILE;
        else if (h < s)
            damageType = DamageType::HARD;
        else
            damageType = DamageType::SIMPLE;
    }
    // The kind finally chosen is recorded, not the one asked for. The last index stops at
    // DAMAGE_TYPE_HISTORY − 1, which bounds the history.
    damageTypeList.SetLeaderPos(damageType, 0);
    if (damageTypeList.LastID() < DAMAGE_TYPE_HISTORY - 1)
        damageTypeList.SetLastID(damageTypeList.LastID() + 1);
    return damageType;
}

// ---------------------------------------------------------------- damage both ways

void Enemy::InflictDamageToThePlayer(float damage, DamageType damageType, float damagePercentMin) {
    const float m = currLevelDamageMultiplier;
    // 0 stands for the default share. Damage 0.5 with a multiplier of 40 and a share of 0.1 is
    // sent as 20 and 2.
    const float s = damagePercentMin == 0.0f ? DAMAGE_DEF_MIN_PERCENT : damagePercentMin;
    if (PlayerController* player = PlayerController::inst.Get())
        player->DealDamage(damage * m, s * damage * m, damageType);
}

bool Enemy::TakesHits() const {
    // Hits count only in a running fight, so one that lands after the knock-out or the end has no
    // effect.
    return !knockedOut && GameManager::inst && GameManager::inst->GetGameState() == GameStateType::ACTIVE;
}

void Enemy::DealDamage(float damage, bool projectile, float crit) {
    if (!TakesHits()) return;
    uint8_t kind = 0;
    // Kept because OnHitTaken gets the damage before stun, crit and block changed it.
    const float damageAsPassed = damage;
    damage = GetCorrectedDamage(damage, projectile, crit, kind);
    OnHitArriving();

    uint8_t hitMode = 0;
    if (hasBodyParts) {
        for (const engine::Ref<EnemyModule>& part : bodyParts) {
            if (!part) continue;
            // The parts get the corrected damage, and the highest of their codes becomes the mode
            // for effects and vibration.
            const uint8_t code = part->HitHighlighted(damage);
            if (code > EnemyModule::HIT_ON) OnPartKnockedOffByHit();
            hitMode = std::max(hitMode, code);
        }
    }
    // A false ends the hit here, before the health changes, though the parts have already answered
    // it.
    if (!ScaleHit(damage, hitMode)) return;
    // Must come before OnPunched, which plays the punch animation only when attackStarted is
    // false.
    CheckPunchCancel(false);
    OnHitTaken(damageAsPassed);

    health -= damage;
    // A remainder below the margin becomes exactly 0, which is what the equality test further down
    // relies on.
    if (health < KnockOutMargin()) health = 0.0f;
    if (HealthBar* bar = HealthBar::inst.Get())
        bar->SetVal(health / getHealthTotal(), true, damage * 100.0f, kind);

    const engine::Vector3 hitPos =
        PunchFX::inst ? PunchFX::inst->GetTransform().Position() : GetTransform().Position();
    if (health == 0.0f) {
        OnKnockedOutByHit(damage, projectile, hitMode, hitPos);
        return;
    }
    if (blocking)
        OnHitWhileBlocking();
    else
        OnPunched(damage, projectile, hitMode);
    AfterHitReaction();
    if (EnemyHitAddVFX* hitFx = EnemyHitAddVFX::inst.Get())
        hitFx->Play(hitPos, damage, damageParticlesGradient(), hitMode);
}

void Enemy::OnKnockedOutByHit(float /*damage*/, bool projectile, uint8_t hitMode, engine::Vector3 hitPos) {
    KnockOut();
    // The effect gets a fixed 100 in place of the real damage, so the final hit looks the same
    // however weak it was.
    if (EnemyHitAddVFX* hitFx = EnemyHitAddVFX::inst.Get())
        hitFx->Play(hitPos, 100.0f, damageParticlesGradient(), hitMode);
    PlayDamageSound(projectile, true);
    VibrationUnit::Vibrate(50);
}

void Enemy::OnPartKnockedOffByHit() {
    // Dropping the block here sends this same hit on to OnPunched and not to the blocked reaction;
    // the block's multiplier has already been applied. An attack under way is cancelled whatever
    // its time window.
    blocking = false;
    if (AttackUnderWay()) CheckPunchCancel(true);
}

void Enemy::OnHitWhileBlocking() {
    AnimateBlocked();
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayEnemyBlocked();
    VibrationUnit::Vibrate(35);
}

void Enemy::OnPunched(float damage, bool projectile, uint8_t hitMode) {
    // Rapid hits blink and flinch at most once in 0.3 s. An attack that was not cancelled keeps
    // its own animation.
    if (Tween::AllowLimitedAction(lastTimeColorBlinked, 0.3f)) {
        tweenWhiteBlink.Start();
        if (!attackStarted) AnimatePunched();
    }
    Shake(damage);
    // Holds Action back until PunchedCoroutine clears it after punchedRestrictTime.
    restrictActionsOnPunchedCondition = true;
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(PunchedCoroutine());
    PlayDamageSound(projectile, false);
    VibrationUnit::VibrateOnEnemyHit(hitMode);
}

void Enemy::PlayDamageSound(bool projectile, bool knockOut) {
    SoundPlayer* sound = SoundPlayer::inst;
    if (!sound) return;
    // The knock-out setting wins over the kind of hit; the clip is the same in all three cases,
    // only volume, source and pitch differ.
    const HitSound& h = knockOut ? dmgSoundKnockOut : (projectile ? dmgSoundShot : dmgSoundPunch);
    sound->PlaySoundFX(dmgClip, h.volume, h.source, h.pitch);
}

engine::Routine Enemy::PunchedCoroutine() {
    co_await engine::WaitSeconds{punchedRestrictTime};
    restrictActionsOnPunchedCondition = false;
}

void Enemy::KnockOut() {
    // A second knock-out of the same fight must not report a second win.
    const bool alreadyReported = knockedOut;
    // Set before the director is called, so a hit or knock-out arriving during that call is not
    // taken as a new one.
    knockedOut = true;
    attackStarted = false;
    tweenBehaviour.Break();
    behave = false;
    EnemyController* director = EnemyController::inst.Get();
    if (director && !alreadyReported) director->OnEnemyDefeated();
    tweenWhiteBlink.Start();
    Shake(0.8f);
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(KnockOutCoroutine());
    // Read again because OnEnemyDefeated has run in between and the earlier pointer may no longer
    // hold.
    director = EnemyController::inst.Get();
    if (director) {
        if (bossEnemy) director->PlayBossAura(false);
        director->PlayChargeAura(false, nullptr, auraTransformValues, true);
    }
    if (Scope* scope = Scope::inst.Get()) scope->ShowHitCross(3);
    if (reactions.knockOut) Animate(reactions.knockOut);
    if (reactions.knockOutStars)
        if (KnockedOutEffect* stars = KnockedOutEffect::inst.Get())
            stars->Play(stunnedEffectTargetTransform.Get(), stunnedEffectTargetOffset);
}

engine::Routine Enemy::KnockOutCoroutine() {
    // The delayed shake is much weaker than at landing, 0.2 against 1.
    co_await engine::WaitSeconds{knockOutTime};
    if (MainCamera* camera = MainCamera::inst.Get()) camera->EnableShaking(0.2f, true, -1.0f);
}

// A stun runs on two timers: StunnedCoroutine ends the state itself, DisableStunnedCoroutine only
// releases the held pose.
void Enemy::Stun() {
    stunned = true;
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(StunnedCoroutine());
    tweenWhiteBlink.Start();
    if (StunnedEffect* fx = StunnedEffect::inst.Get())
        fx->Play(stunnedEffectTargetTransform.Get(), stunnedEffectTargetOffset);
    if (bossEnemy && EnemyController::inst) EnemyController::inst->PlayBossAura(false);
    if (reactions.stun) Animate(reactions.stun);
    if (reactions.stunHeld && animator) {
        animator->SetBool(reactions.stunHeld, true);
        if (GetGameObject().ActiveInHierarchy()) StartRoutine(DisableStunnedCoroutine());
    }
}

engine::Routine Enemy::DisableStunnedCoroutine() {
    // The pose is released one second before the state ends: a stun of 4 s lets go after 3.
    co_await engine::WaitSeconds{stunnedTime - 1.0f};
    if (animator) animator->SetBool(reactions.stunHeld, false);
}

engine::Routine Enemy::StunnedCoroutine() {
    if (delayBeforeStunnedFX > 0.0f) co_await engine::WaitSeconds{delayBeforeStunnedFX};
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayBirds();
    // The wait before the sound is taken off here, so the whole stun still lasts stunnedTime: 0.5
    // s and 3.5 s for 4.
    co_await engine::WaitSeconds{stunnedTime - delayBeforeStunnedFX};
    stunned = false;
    // The aura that Stun switched off returns only if the boss was not knocked out meanwhile.
    if (bossEnemy && !knockedOut && EnemyController::inst)
        EnemyController::inst->PlayBossAura(true, auraBoneTransform.Get());
}

void Enemy::UnHighlight(EnemyModule* aimedModule) {
    if (!hasBodyParts) return;
    // The aimed part keeps its highlight; a null argument clears them all.
    for (const engine::Ref<EnemyModule>& part : bodyParts)
        if (part && part.Get() != aimedModule) part->UnHighlight();
}

void Enemy::Shake(float force) {
    // Force follows the damage of a hit, so it is capped to keep a huge hit from throwing the
    // model about.
    if (shaker) shaker->Shake(std::min(force, MAX_SHAKING_FORCE), -1.0f);
}

}  // namespace game
