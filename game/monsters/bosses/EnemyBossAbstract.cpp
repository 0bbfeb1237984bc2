/*
 * Runs a boss's fight from one repeating tween: each repeat calls Action, which retries, waits,
 * blocks or attacks and then sets the time to the next repeat. An attack is drawn, corrected
 * against the recent history and handed to the concrete boss, while the animation controller,
 * weapon and sounds carry it out. Hits come in through Enemy's flow, and the hooks here scale them
 * and choose the reaction. Both sides meet in the state flags that allowAction reads. Init has to
 * build the tweens before anything else, then each fight goes through Prepare, Arrive and
 * OnActivate, which starts the loop.
 */
#include "game/monsters/bosses/EnemyBossAbstract.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/EnemyHitAddVFX.h"
#include "game/battle/HealthBar.h"
#include "game/battle/MissionDescription.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PunchFX.h"
#include "game/battle/Scope.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/core/VibrationUnit.h"
#include "game/core/save/PrefsProgress.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModule.h"
#include "game/meta/DailyMissionsController.h"
#include "game/monsters/bosses/BossAnimationController.h"
#include "game/monsters/bosses/BossWeakPoint.h"
#include "game/monsters/bosses/EnemyBossWeaponAbstract.h"
#include "game/monsters/bosses/EnemySoundManagerAbstract.h"

namespace game {

namespace {
constexpr const char* kEmissionColor = "_EmissionColor";
}  // namespace

// ---------------------------------------------------------------- state

bool EnemyBossAbstract::allowAction() const {
    // One flag left set is enough to keep the boss idle, so whatever sets one has to make sure it
    // is cleared again. Prepare leaves teasing on, which holds the first action back until the
    // flag is cleared, for instance by a hit.
    return allowBehaviour_ && !isAttacking && !takingDamage() && !blocking && !dodging && !stunned && !teasing &&
           !restrictActionsAfterAttack;
}

bool EnemyBossAbstract::hasHighlightedModules() const {
    if (Enemy::hasHighlightedModules()) return true;
    return weakPoint && weakPoint->isHighlighted();
}

void EnemyBossAbstract::takingDamage(bool value) {
    // The flag and its tween move together: after a hit the tween runs 1.2 s and its completion,
    // bound in Init, calls this with false. Writing takingDamage_ alone would leave the tween out
    // of step with it.
    takingDamage_ = value;
    if (value)
        tweenTakingDamage.Start();
    else
        tweenTakingDamage.Break();
}

bool EnemyBossAbstract::IsPlayerAttacking() const {
    const PlayerController* player = PlayerController::inst.Get();
    return player && (player->attackIsPreparing() || player->attackIsPerforming());
}

void EnemyBossAbstract::allowBehaviour(bool value) {
    allowBehaviour_ = value;
    // Enabling a loop that already runs changes neither the flags nor the timer, so a repeated
    // call does not put off the next action.
    if (value && !tweenBehaviour.IsActive()) {
        stunned = false;
        blocking = false;
        restrictActionsOnAttackCondition = false;
        restrictActionsOnPunchedCondition = false;
        trappedOnRestricted = false;
        tweenBehaviour.Start(startDelayBeforeBehave);
    } else if (!value && tweenBehaviour.IsActive()) {
        tweenBehaviour.Break();
    }
}

// ---------------------------------------------------------------- lifecycle

void EnemyBossAbstract::InitShared() {
    // The caps that Prepare applies by mission difficulty: health as a number of the player's
    // single strikes, damage as a share of the player's health and armour.
    playerOneStrikeMultiplierMax_easy = {3.1f, 3.5f};
    playerOneStrikeMultiplierMax_medium = {4.0f, 4.5f};
    playerOneStrikeMultiplierMax_hard = {5.1f, 5.5f};
    halfDamageMax_easy = {0.31f, 0.35f};
    halfDamageMax_medium = {0.4f, 0.45f};
    halfDamageMax_hard = {0.52f, 0.56f};
}

void EnemyBossAbstract::Init() {
    // Active only while it is set up; Disable at the end hides it again. Disable also goes through
    // allowBehaviour, which asks tweenBehaviour, so the tween is made before it.
    GetGameObject().SetActive(true);
    transform = &GetTransform();
    tweenBehaviour = TweenValue(1.0f, nullptr);
    tweenBehaviour.looping = Tween::Looping::REPEAT;
    tweenBehaviour.onRepeat = [this] { Action(); };

    // Before the blink set-up, since a boss's shared part can set the colour that the blink starts
    // from.
    InitSharedIfDue();

    // Emptied first, so a second Init does not list the same materials twice. Materials and
    // colours are paired by index: when the boss has a material of its own it takes index 0, and
    // the first colour added belongs to it.
    materialsToTweenWhiteBlink.Drop();
    colorsToTweenWhiteBlink.Drop();
    if (material) materialsToTweenWhiteBlink.Add(material.get());
    AddWhiteBlinkColors();
    const Easing* blinkEasing = EnemyController::inst ? EnemyController::inst->tweenModuleBlinkEasing : nullptr;
    tweenWhiteBlink = TweenValue(
        0.3f,
        [this](float v) {
            // The blink fades from white at v = 0 to the material's rest colour at v = 1: a
            // channel going from 1.5 to 0 stands at 0.75 halfway. The clamp keeps an easing that
            // overshoots from pushing the colour past either end.
            v = std::clamp(v, 0.0f, 1.0f);
            const int n = std::min(materialsToTweenWhiteBlink.Count(), colorsToTweenWhiteBlink.Count());
            for (int i = 0; i < n; ++i)
                if (engine::Material* m = materialsToTweenWhiteBlink[i])
                    m->SetColor(kEmissionColor,
                                colorWhiteBlink + (colorsToTweenWhiteBlink[i] - colorWhiteBlink) * v);
        },
        blinkEasing);
    for (int i = 0; i < materialsToTweenWhiteBlink.Count(); ++i)
        if (engine::Material* m = materialsToTweenWhiteBlink[i]) m->SetColor(kEmissionColor, emissionColorStd);

    hasBodyParts = !bodyParts.empty();
    const float total = getHealthTotal();
    // Prepare hands the parts the total again once the level's multiplier is known.
    for (const engine::Ref<EnemyModule>& part : bodyParts)
        if (part) part->Init(total, nullptr, nullptr);
    if (weakPoint) weakPoint->boss = this;

    _attackChargeDelay = engine::WaitSeconds{_attackChargeTime};
    // No damage events: no partial damage, rather than an infinite one.
    continuingAttackDamagePartial = damageAttemptsContinuingAttack > 0
                                        ? continuingAttackDamageTotal / static_cast<float>(damageAttemptsContinuingAttack)
                                        : 0.0f;
    tweenTakingDamage = TweenValue(1.2f, nullptr);
    tweenTakingDamage.onComplete = [this] { takingDamage(false); };
    // The recoil of a blocked hit. At c = 0.5 the body is halfway along posDiff and turned 2.5
    // degrees; it comes back to rest only if the curve returns to 0.
    tweenMove = TweenValue(0.681f, [this](float v) {
        const float c = curveOnBlocked.Length() > 0 ? curveOnBlocked.Evaluate(v) : v;
        GetTransform().localPosition = posFrom + posDiff * c;
        GetTransform().localRotation = engine::Quaternion::Euler(0.0f, 5.0f * c, 0.0f);
    });
    if (_animationController) _animationController->Bind();
    Disable();
}

void EnemyBossAbstract::Prepare(bool /*altered*/, int levelToCalc, MissionHardType missionHardType,
                                uint8_t isWeaken, bool isCoreBoostedArg) {
    GetGameObject().SetActive(false);
    const int playerLevel = PrefsProgress::level;
    // A negative level means the player's own. The caps below go by the player's level even when
    // another one is asked for.
    if (levelToCalc < 0) levelToCalc = playerLevel;
    MissionDescription::CheckAccountMissionRangesForCurrLevel();
    bossEnemy = true;
    isCoreBoosted = isCoreBoostedArg;

    const PlayerController* player = PlayerController::inst.Get();
    const bool capped = player && playerLevel >= CHECK_REDUCE_LVL_FROM_LVL;
    currLevelHealthMultiplier = LevelHealthMultiplier(levelToCalc);
    if (capped) {
        const float s = player->GetOneStrikeDamage();
        const float m = GetPlayerOneStrikeMultiplierMaxForHardType(missionHardType);
        // The multiplier is worked back from the capped total: a strike of 0.2 and m = 5 allow
        // 1.0, so a healthTotal of 0.5 gets the multiplier 2. It must be set before this test,
        // because getHealthTotal depends on it.
        if (getHealthTotal() > s * m) currLevelHealthMultiplier = s * m / healthTotal;
    }
    currLevelDamageMultiplier = LevelDamageMultiplier(levelToCalc);
    if (capped) {
        const float h = GetHalfDamageMaxForHardType(missionHardType) * (player->healthMax + player->armorDefense);
        // Half the multiplier, less the armour, is measured against h. With healthMax 1, armour
        // 0.2 and a share of 0.35, h is 0.42; a multiplier of 1.4 gives 0.5, over the limit, and
        // becomes 0.84.
        if (currLevelDamageMultiplier * 0.5f - player->armorDefense > h) currLevelDamageMultiplier = 2.0f * h;
    }
    if (isWeaken == 1) {
        // The total grows but the boss starts at half of it: a total of 1.0 and a draw of 1.6 give
        // a total of 1.6 and health of 0.8, so the health bar opens half empty. Mode 2 shrinks the
        // total instead and starts full.
        currLevelHealthMultiplier = getHealthTotal() * engine::Random::Range(1.5f, 1.7f) / healthTotal;
        health = getHealthTotal() * 0.5f;
    } else if (isWeaken == 2) {
        currLevelHealthMultiplier *= DUMMY_DUMB_WEAKEN_HP;
        health = getHealthTotal();
    } else {
        health = getHealthTotal();
    }

    allowBehaviour(false);
    knockedOut = false;
    isAttacking = false;
    takingDamage(false);
    dodging = false;
    stunned = false;
    blocking = false;
    charging = false;
    restrictActionsAfterAttack = false;
    teasing = true;
    // The last fight's attacks must not count toward this one's anti-repeat rule.
    damageTypeListBoss.Drop();
    // Read after the caps and the weakening, so the parts share the final total.
    const float total = getHealthTotal();
    for (const engine::Ref<EnemyModule>& part : bodyParts)
        if (part) part->Prepare(total, isWeaken == 1, isCoreBoostedArg);
}

void EnemyBossAbstract::Disable() {
    GetGameObject().SetActive(false);
    if (_enemyModel) _enemyModel->SetActive(false);
    // Stops the loop without resetting the attack, block or stun flags; Prepare does that for the
    // next fight.
    allowBehaviour(false);
    if (_enemySound) _enemySound->StopLoops();
    DisableBodyParts();
}

void EnemyBossAbstract::Arrive() {
    // The object is made active before its routine is started. The boss appears here but does not
    // act yet; OnActivate enables the loop.
    GetGameObject().SetActive(true);
    if (_enemyModel) _enemyModel->SetActive(true);
    if (animator) animator->SetEnabled(true);
    if (_animationController) _animationController->Arrive();
    StartRoutine(ArriveCoroutine());
    if (EnemyController* director = EnemyController::inst.Get()) director->PlayBossAura(true, auraBoneTransform.Get());
}

void EnemyBossAbstract::OnActivate() {
    if (DailyMissionsController* missions = DailyMissionsController::inst.Get())
        missions->dm_fightBoss.AddProgress(1, true);
    const float total = getHealthTotal();
    // The bar gets the total times 100 and the filled share apart, so total must not be zero.
    if (HealthBar* bar = HealthBar::inst.Get())
        bar->ShowUp(false, healthBarTargetTransform.Get(), healthBarTargetOffset, total * 100.0f, health / total, false,
                    true);
    allowBehaviour(true);
}

void EnemyBossAbstract::OnPlayerDefeated() {
    allowBehaviour(false);
}

void EnemyBossAbstract::UnHighlight(EnemyModule* aimedModule) {
    // With a null aimedModule every body part is unhighlighted. The weak point is reached only if
    // it is listed among the parts.
    for (const engine::Ref<EnemyModule>& part : bodyParts)
        if (part && part.Get() != aimedModule) part->UnHighlight();
}

// ---------------------------------------------------------------- actions

void EnemyBossAbstract::Action() {
    // While something holds the boss back the loop asks again every 0.1 s and remembers that it
    // was held.
    if (!allowAction()) {
        trappedOnRestricted = true;
        tweenBehaviour.SetTime(0.1f);
        return;
    }
    // The first free repeat after that spends one more wait instead of acting at once: with a
    // minimum delay of 2 s, between 0.5 and 1.34 s.
    if (trappedOnRestricted) {
        trappedOnRestricted = false;
        tweenBehaviour.SetTime(engine::Random::Range(0.25f * delayBetweenActionsMin, 0.67f * delayBetweenActionsMin));
        return;
    }
    const float T = playerPrepareAttackTimeToBlock;
    const PlayerController* player = PlayerController::inst.Get();
    const float t = std::clamp(player ? player->attackPreparingTime() : 0.0f, T / 4.0f, T);
    // The chance to block grows with how long the player has been preparing a strike. With T =
    // 0.8, 0.2 s or less gives 0, 0.5 s gives 0.5 and 0.8 s or more gives 1. T has to be above
    // zero for the division.
    const float p = (t - T / 4.0f) / (T - T / 4.0f);
    const float r = engine::Random::Range(0.0f, 1.0f);
    // The test r > 0 keeps a draw of exactly 0 from blocking when p is 0.
    if (r > 0.0f && p >= r && blocking_available)
        Block();
    else
        Attack();
    tweenBehaviour.SetTime(
        GetCorrectDelayBetweenActions(engine::Random::Range(delayBetweenActionsMinInUse(), delayBetweenActionsMaxInUse())));
}

void EnemyBossAbstract::Attack() {
    const int count = static_cast<int>(_availableAttacks.size());
    if (count == 0) return;  // nothing to start: the next action picks again
    // Set before the start, so that steps the attack runs at once already see it; taken back below
    // when the boss starts nothing for that kind.
    isAttacking = true;
    const AttackType drawn = _availableAttacks[static_cast<size_t>(engine::Random::Range(0, count))];
    const AttackType kept = CorrectDamageType(drawn);
    if (!StartAttackOfKind(kept)) isAttacking = false;
}

EnemyBossAttackType EnemyBossAbstract::CorrectDamageType(AttackType drawn) {
    const std::array<AttackType, 4> tracked = TrackedKinds();
    std::array<int, 4> counts{};
    for (int i = 0; i < damageTypeListBoss.Count() && i < DAMAGE_TYPE_HISTORY; ++i)
        for (size_t k = 0; k < tracked.size(); ++k)
            if (damageTypeListBoss[i] == tracked[k]) ++counts[k];
    AttackType kept = drawn;
    for (size_t k = 0; k < tracked.size(); ++k) {
        // A tracked kind already seen three times in the history gives way to the least used one,
        // the earlier index winning a tie: counts of 3, 1, 0, 0 turn the first kind into the
        // third. An untracked kind passes unchanged.
        if (tracked[k] != drawn || counts[k] < 3) continue;
        size_t least = 0;
        for (size_t j = 1; j < tracked.size(); ++j)
            if (counts[j] < counts[least]) least = j;
        kept = tracked[least];
    }
    // The kept kind is recorded, not the drawn one, so a replaced draw does not count as another
    // repeat.
    damageTypeListBoss.SetLeaderPos(kept, 0);
    if (damageTypeListBoss.LastID() < DAMAGE_TYPE_HISTORY - 1) damageTypeListBoss.SetLastID(damageTypeListBoss.LastID() + 1);
    return kept;
}

void EnemyBossAbstract::ChargeAuraOn(bool punch) {
    if (EnemyController* director = EnemyController::inst.Get())
        director->PlayChargeAura(true, auraBoneTransform.Get(), auraTransformValues, punch);
}

void EnemyBossAbstract::ChargeAuraOff() {
    if (EnemyController* director = EnemyController::inst.Get())
        director->PlayChargeAura(false, nullptr, auraTransformValues, true);
}

void EnemyBossAbstract::EndAttack() {
    isAttacking = false;
    ChargeAuraOff();
    // Takes over from isAttacking, so allowAction stays false until the pause ends. On an inactive
    // object no routine starts, and the flag waits for Prepare to clear it.
    restrictActionsAfterAttack = true;
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(EndAttackCoroutine());
}

engine::Routine EnemyBossAbstract::EndAttackCoroutine() {
    co_await engine::WaitSeconds{RESTRICT_AFTER_ATTACK_TIME};
    restrictActionsAfterAttack = false;
}

void EnemyBossAbstract::AbortAttack() {
    // Unlike EndAttack this sets no pause, so the loop may act at its next free repeat. A charge
    // still waiting is not stopped, but UnavoidableAttack finds isAttacking false and does nothing
    // more.
    isAttacking = false;
    if (_animationController) _animationController->AbortAttack();
    if (_weapon) _weapon->BreakAttack();
    teasing = false;
    ChargeAuraOff();
}

void EnemyBossAbstract::Block() {
    blocking = true;
    if (_animationController) _animationController->Blocking();
    StartRoutine(BlockingCoroutine());
}

engine::Routine EnemyBossAbstract::BlockingCoroutine() {
    co_await engine::WaitSeconds{BLOCK_TIME};
    EndBlock();
}

void EnemyBossAbstract::Dodge() {
    // No timer is started here, unlike in Block, so the end of the dodge has to clear the flag or
    // the loop stays held.
    dodging = true;
    if (_animationController) _animationController->Dodging();
}

void EnemyBossAbstract::ComboAttack() {
    if (_animationController) _animationController->ComboAttack();
}

void EnemyBossAbstract::ContinuingAttack() {
    if (_animationController) _animationController->ContinuingAttack();
    StartRoutine(ContinuingAttackCoroutine());
}

engine::Routine EnemyBossAbstract::ContinuingAttackCoroutine() {
    // Only the aura is timed here; isAttacking stays set until the attack itself ends.
    co_await engine::WaitSeconds{CONTINUING_AURA_TIME};
    ChargeAuraOff();
}

void EnemyBossAbstract::CounterAttack() {
    if (_animationController) _animationController->CounterAttack();
}

void EnemyBossAbstract::ChargedUnavoidableAttack() {
    // A charge still waiting is stopped first, so two of them cannot both release. The handle is
    // not cleared when a charge finishes, so StopRoutine has to accept a finished routine.
    if (_unavoidableAttackCoroutine.id != 0) {
        StopRoutine(_unavoidableAttackCoroutine);
        _unavoidableAttackCoroutine = {};
    }
    ChargeAuraOn(false);
    _unavoidableAttackCoroutine = StartRoutine(ChargedUnavoidableAttackCoroutine());
}

engine::Routine EnemyBossAbstract::ChargedUnavoidableAttackCoroutine() {
    StartCharge();
    // The wait was made in Init, so a later change of _attackChargeTime has no effect until Init
    // runs again.
    co_await _attackChargeDelay;
    UnavoidableAttack();
}

void EnemyBossAbstract::StartCharge() {
    charging = true;
    // The mark from which CheckPunchCancel measures the health lost during the charge.
    _enemyHealthAtStartCharge = healthFraction();
    if (_animationController) _animationController->StartCharge();
    if (_enemySound) _enemySound->StartPlayChargingSound();
}

void EnemyBossAbstract::UnavoidableAttack() {
    charging = false;
    if (!isAttacking) return;
    if (_animationController) _animationController->UnavoidableAttack();
    if (_enemySound) _enemySound->UnavoidableSound();
}

bool EnemyBossAbstract::CheckPunchCancel() {
    // Losses add up over the whole charge. With a limit of 0.1 and a start at 0.8, a drop to 0.72
    // lets the charge go on and a drop to 0.69 breaks it.
    if (!charging || _enemyHealthAtStartCharge - healthFraction() < damagePercentToBreakChargeAttack) return false;
    isAttacking = false;
    if (_weapon) _weapon->BreakAttack();
    ChargeAuraOff();
    return true;
}

void EnemyBossAbstract::Stun() {
    if (_animationController) _animationController->Stunned();
    stunned = true;
}

void EnemyBossAbstract::Tease() {
    if (_animationController) _animationController->Tease();
    teasing = true;
}

// ---------------------------------------------------------------- damage both ways

void EnemyBossAbstract::DealToPlayer(float damage, float minShare, DamageType type) {
    if (PlayerController* player = PlayerController::inst.Get()) player->DealDamage(damage, damage * minShare, type);
}

float EnemyBossAbstract::GetCorrectedDamage(float damage, bool projectile, float crit, uint8_t& dmgType) {
    if (stunned) {
        damage *= stunnedDamageMultiplier;
        // A stunned boss takes the larger of the two: damage 1 with a multiplier of 2 beats a
        // critical value of 1.5, while 2.5 replaces it. Without a stun any positive critical value
        // replaces the damage, even a larger one. In the remaining case dmgType is not written, so
        // the caller has to set it beforehand.
        if (crit >= damage) {
            damage = crit;
            dmgType = 1;
        } else {
            dmgType = 2;
        }
    } else if (crit > 0.0f) {
        damage = crit;
        dmgType = 1;
    }
    if (blocking) damage *= GetBlockedDamageMultiplier(projectile);
    return damage;
}

// The hit runs Enemy's flow; these hooks make it the boss's: any hit counts until the health
// is gone, the weak point's factor and the block decide what reaches health, a stunned boss
// takes it twice, and a blow that breaks no charge while the boss attacks, blocks or is
// stunned plays no hit animation.

bool EnemyBossAbstract::TakesHits() const {
    return health > 0.0f;
}

void EnemyBossAbstract::OnHitArriving() {
    takingDamage(true);
    teasing = false;
    damageMultiplier = 0.0f;  // the weak point writes its share while the parts take the hit
}

bool EnemyBossAbstract::ScaleHit(float& damage, uint8_t hitMode) {
    // A hitMode above 0 gets at least the minimum share even when no weak point wrote one. With
    // hitMode 0 and nothing written the factor stays 0, and the hit ends below as harmless.
    if (hitMode > 0 && damageMultiplier < MIN_DAMAGE_MULTIPLIER) damageMultiplier = MIN_DAMAGE_MULTIPLIER;
    damage *= damageMultiplier;
    if (damage <= 0.0f) {
        PlayNoDamageSound();
        VibrationUnit::Vibrate(35);
        // Undoes OnHitArriving, so a harmless hit does not hold back the boss's next action.
        takingDamage(false);
        return false;
    }
    if (blocking) {
        damage *= blockedDamageMultiplier;
        if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayEnemyBlocked();
        VibrationUnit::Vibrate(35);
        tweenMove.Start();
    }
    // Block and stun multiply together: 0.4 with a factor of 0.25, a block multiplier of 0.5 and a
    // stun gives 0.4 x 0.25 x 0.5 x 2 = 0.1.
    if (stunned) damage *= 2.0f;
    return true;
}

void EnemyBossAbstract::OnKnockedOutByHit(float damage, bool projectile, uint8_t hitMode,
                                          engine::Vector3 hitPos) {
    Enemy::OnKnockedOutByHit(damage, projectile, hitMode, hitPos);
    // The boss's hit effect of the blow itself follows the knock-out's.
    if (EnemyHitAddVFX* fx = EnemyHitAddVFX::inst.Get())
        fx->Play(hitPos, damage, damageParticlesGradient(), hitMode);
}

void EnemyBossAbstract::ReactToHit() {
    // Has to come before the test of isAttacking, because breaking the charge clears that flag and
    // so lets the hit animation play.
    const bool broke = CheckPunchCancel();
    if (!broke && (isAttacking || blocking || stunned)) {
        // The blow is shrugged off: the flag is dropped at once, so it does not delay what the
        // boss does next.
        takingDamage(false);
    } else if (Tween::AllowLimitedAction(lastTimeAnimatedPunched, 0.3f)) {
        if (_animationController) _animationController->OnTakeDamage();
    }
}

void EnemyBossAbstract::OnHitWhileBlocking() {
    // Leaves out the blink, shake and hit sound of OnPunched; ScaleHit has already played the
    // blocked sound and started the recoil.
    ReactToHit();
}

void EnemyBossAbstract::OnPunched(float damage, bool /*projectile*/, uint8_t hitMode) {
    ReactToHit();
    if (Tween::AllowLimitedAction(lastTimeColorBlinked, 0.3f)) tweenWhiteBlink.Start();
    Shake(3.0f * damage);
    PlayHitSound();
    VibrationUnit::VibrateOnEnemyHit(hitMode);
}

void EnemyBossAbstract::PlayDamageSound(bool /*projectile*/, bool knockOut) {
    if (knockOut)
        PlayKnockOutSound();
    else
        PlayHitSound();
}

void EnemyBossAbstract::KnockOut() {
    if (_animationController) _animationController->Knockout();
    allowBehaviour(false);
    tweenBehaviour.Break();
    // Cleared so that a charge routine still waiting releases nothing when its delay runs out.
    isAttacking = false;
    charging = false;
    if (_weapon) _weapon->BreakAttack();
    if (weakPoint) weakPoint->CheckBreak();
    if (_enemySound) _enemySound->StopLoops();
    if (EnemyController* director = EnemyController::inst.Get()) director->OnEnemyDefeated();
    tweenWhiteBlink.Start();
    Shake(0.8f);
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(KnockOutCoroutine());
    if (EnemyController* director = EnemyController::inst.Get()) {
        director->PlayBossAura(false);
        // Stopped whichever attack was running, since the knock-out can interrupt one before its
        // EndAttack would do it.
        director->PlayChargeAura(false, nullptr, auraTransformValues, true);
    }
    if (Scope* scope = Scope::inst.Get()) scope->ShowHitCross(3);
}

}  // namespace game
