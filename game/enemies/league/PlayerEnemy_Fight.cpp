/*
 * Drives an armed robot's fight from its arrival to its knockout. Action sets its own next delay
 * on tweenBehaviour and chooses between defending, by a block that spends shield energy or by a
 * dodge, and preparing an attack. TryPrepareAttack pauses that tween and starts the aiming one,
 * where AimDecision and AimStep work out the aim pose and may call ReleaseAttack.
 * OnAttackPerformed or CheckPunchCancel then leads to ResumeAfterAttack, which lifts the
 * restriction and resumes tweenBehaviour. The dodging, blocking and attack flags keep these phases
 * apart, so a path that ends one must clear its flags.
 */
#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/HealthBar.h"
#include "game/battle/MainCamera.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyWeaponAbstract.h"
#include "game/enemies/league/PlayerEnemy.h"
#include "game/enemies/league/PlayerEnemyShield.h"

namespace game {

namespace {

// The clamp keeps the result between a and b, so a skill outside 0 to 1 cannot push a chance past
// its ends. Lerp(0.4, 0.75, 0.5) is 0.575.
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
float Now() {
    return engine::Time::RealtimeSinceStartup();
}
bool CoinFlip() {
    return engine::Random::Range(0, 2) == 0;
}
// P: how long the player has been preparing an attack.
float PlayerPreparing() {
    const PlayerController* player = PlayerController::inst.Get();
    return player ? player->attackPreparingTime() : 0.0f;
}
bool PlayerAttacking() {
    const PlayerController* player = PlayerController::inst.Get();
    return player && (player->attackIsPreparing() || player->attackIsPerforming());
}
// After fmod the angle lies within 360 of zero, so one correction is enough: 350 becomes -10 and
// -190 becomes 170.
float FoldAngle(float a) {
    a = std::fmod(a, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a < -180.0f) a += 360.0f;
    return a;
}

}  // namespace

// ---------------------------------------------------------------- arrival

void PlayerEnemy::Arrive() {
    GetGameObject().SetActive(true);
    if (animator) animator->SetEnabled(true);
    // The robot starts at full height but with no width or depth; scaleDiff holds what is missing
    // up to scaleStd.
    scaleFrom = {0.0f, scaleStd.y, 0.0f};
    scaleDiff = {scaleStd.x, 0.0f, scaleStd.z};
    GetTransform().localScale = scaleFrom;
    tweenAppear.Start();
    if (teleportFX) teleportFX->Play();
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayTeleport(1.0f);
    if (weaponCurrRight) weaponCurrRight->Enable(true);
    if (weaponCurrLeft) weaponCurrLeft->Enable(false);
    const bool bigSword = weaponCurrRight && weaponCurrRight->weaponType == PlayerEnemyWeaponType::BIG_SWORD;
    SetAnimationLayer(bigSword ? 1 : 0);
    StartRoutine(TeaseCoroutine());
}

// The two finger sounds come about 0.9 and 1.3 seconds after arrival, and are skipped when both
// weapons hide their hand or silenced ends up true.
engine::Routine PlayerEnemy::TeaseCoroutine() {
    co_await engine::WaitSeconds{0.5f};
    SetConditionFromLayer(teasingCondition, bigSwordTeaseCondition);
    bool silenced = false;
    int hiding = 0;
    for (EnemyWeaponAbstract* w : {weaponCurrRight.Get(), weaponCurrLeft.Get()}) {
        if (!w) continue;
        w->OnTease(silenced);
        if (w->hidingHand) ++hiding;
    }
    if (hiding > 1 || silenced) co_return;
    for (int i = 0; i < 2; ++i) {
        co_await engine::WaitSeconds{0.4f};
        if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySwingFingersTease();
    }
}

// The health bar is shown on every call, while behave lets the delayed start of the behaviour run
// once until KnockOut clears it.
void PlayerEnemy::OnActivate() {
    const float total = getHealthTotal();
    if (HealthBar* bar = HealthBar::inst.Get())
        bar->ShowUp(true, healthBarTargetTransform.Get(), healthBarTargetOffset, total * 100.0f, health / total, vip,
                    false);
    if (behave) return;
    behave = true;
    StartRoutine(StartDelayBeforeBehaveCoroutine());
}

// ---------------------------------------------------------------- behaviour loop

void PlayerEnemy::Action() {
    // While the robot is busy the loop only polls, every 0.1 seconds, and remembers that it was
    // held up.
    if (!allowBehaviour() || restrictActions() || dodging || blocking || attackStarted || attackPreparing) {
        trappedOnRestricted = true;
        tweenBehaviour.SetTime(0.1f);
        return;
    }
    // The first free tick after being held up does not act but waits once more, so the robot does
    // not strike the instant it recovers. With delays of 1 to 3 seconds the wait is 0.5 to 2.
    if (trappedOnRestricted) {
        trappedOnRestricted = false;
        tweenBehaviour.SetTime(engine::Random::Range(0.5f * delayBetweenActionsMin,
                                                     0.5f * (delayBetweenActionsMin + delayBetweenActionsMax)));
        return;
    }
    const float B = playerPrepareAttackTimeToBlock;
    const float P = PlayerPreparing();
    // The chance to defend grows with the player's preparation, from 0 at 0.1 seconds to 1 at B,
    // which must be above 0.1. With B at 0.5 and P at 0.3 it is 0.2 / 0.4, or 0.5.
    const float p = P >= 0.1f ? (std::min(P, B) - 0.1f) / (B - 0.1f) : 0.0f;
    const float r = engine::Random::Value();
    // A defence that is rolled but not possible, with no dodge ready and too little energy, falls
    // through to an attack.
    if (!(r <= p && TryDefend())) TryPrepareAttack();
    tweenBehaviour.SetTime(GetCorrectDelayBetweenActions(
        engine::Random::Range(delayBetweenActionsMin, delayBetweenActionsMax)));
}

// ---------------------------------------------------------------- defence

bool PlayerEnemy::TryDefend() {
    if (knockedOut) return false;
    // Raising the shield takes at least shieldEnergyHalf. The coin only sets which defence is
    // preferred; the other one is still tried when the first is not available.
    const bool canBlock = shieldEnergyCurr >= shieldEnergyHalf;
    if (CoinFlip()) {
        if (canBlock) return StartBlocking();
        return TryDodge();
    }
    if (TryDodge()) return true;
    return canBlock && StartBlocking();
}

// Each side has its own reload, so two dodges in a row can go opposite ways. Returns false, with
// nothing changed, when neither side is ready.
bool PlayerEnemy::TryDodge() {
    bool right;
    if (dodgeRightReady && dodgeLeftReady)
        right = CoinFlip();
    else if (dodgeRightReady || dodgeLeftReady)
        right = dodgeRightReady;
    else
        return false;
    if (right) {
        dodgeRightReady = false;
        tweenReloadDodgeRight.Start();
    } else {
        dodgeLeftReady = false;
        tweenReloadDodgeLeft.Start();
    }
    dodging = dodgingDefense = true;
    AnimateRight(right);
    SetConditionFromLayer(dodgeCondition, bigSwordDodgeCondition);
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySwing(1.0f);
    // The coroutine is what clears the flags, so when it is not started they are dropped here;
    // otherwise dodging would block Action for good.
    if (GetGameObject().ActiveInHierarchy())
        StartRoutine(DodgeCoroutine());
    else
        dodging = dodgingDefense = false;
    return true;
}

engine::Routine PlayerEnemy::DodgeCoroutine() {
    // The two waits add up: damage is ignored for dodgingDefenseTime only, and the robot stays
    // busy for dodgingTime after that.
    co_await engine::WaitSeconds{dodgingDefenseTime};
    dodgingDefense = false;
    co_await engine::WaitSeconds{dodgingTime};
    dodging = false;
}

bool PlayerEnemy::StartBlocking() {
    blocking = true;
    SetConditionFromLayer(blockingCondition, bigSwordBlockingCondition);
    if (shieldCurr) shieldCurr->Show();
    tweenBlockChecker.Start();
    return true;
}

// A block that ends without a hit returns to idle and fades the shield out; one ended by a hit
// shatters it and leaves the animation to the caller's side.
void PlayerEnemy::EndBlocking(bool byHit) {
    Enemy::EndBlocking();
    tweenBlockChecker.Break();
    if (!byHit) {
        Animate(idleCondition);
        if (shieldCurr) shieldCurr->Hide();
        return;
    }
    if (shieldCurr) {
        shieldCurr->UpdateColor(0.0f);
        shieldCurr->Break();
    }
}

// Blocking drains the energy over time and any other state refills it, held between 0 and
// shieldEnergyFull. Running dry this way lowers the shield instead of shattering it.
void PlayerEnemy::Update() {
    const float dt = engine::Time::DeltaTime();
    if (blocking) {
        shieldEnergyCurr -= shieldEnergyReduceSpeed * dt;
        if (shieldEnergyCurr <= 0.0f) {
            shieldEnergyCurr = 0.0f;
            EndBlocking(false);
        }
    } else if (shieldEnergyCurr < shieldEnergyFull) {
        shieldEnergyCurr = std::min(shieldEnergyCurr + shieldRegenerationSpeed * dt, shieldEnergyFull);
    }
    if (shieldCurr && shieldEnergyFull > 0.0f) shieldCurr->UpdateColor(shieldEnergyCurr / shieldEnergyFull);
}

// ---------------------------------------------------------------- attack

bool PlayerEnemy::TryPrepareAttack() {
    if (attackPreparing || attackStarted) return false;
    weapon = nullptr;
    const bool rightFirst = CoinFlip();
    // Tries a random hand first and the other one if that has no weapon ready. With neither ready,
    // weapon stays null and no attack begins.
    for (bool right : {rightFirst, !rightFirst}) {
        EnemyWeaponAbstract* w = (right ? weaponCurrRight : weaponCurrLeft).Get();
        if (!w || !w->readyToStrike) continue;
        weapon = w;
        AnimateRight(right);
        break;
    }
    EnemyWeaponAbstract* w = weapon.Get();
    if (!w) return false;
    w->PrepareToFire();
    switch (w->weaponType) {
        case PlayerEnemyWeaponType::FIST:
        case PlayerEnemyWeaponType::GRIP:
        case PlayerEnemyWeaponType::SWORD:
            AnimateMeleeMode(static_cast<int>(w->weaponType));
            Animate(meleePrepareCondition);
            break;
        case PlayerEnemyWeaponType::BIG_SWORD:
            Animate(bigSwordPrepareCondition);
            break;
        case PlayerEnemyWeaponType::FIRE_SINGLE:
        case PlayerEnemyWeaponType::FIRE_AUTO:
            Animate(firePrepareCondition);
            break;
    }
    // The three flags end at different times: attackPreparing at the release, attackStarted once
    // the attack is performed, and the restriction after the pause that follows.
    attackPreparing = attackStarted = restrictActionsOnAttackCondition = true;
    attackStartTime = Now();
    lastTimeWasLogicOnAiming = attackStartTime + 0.5f;
    // Back to a fresh cycle, of the length the loop sets, once the attack is over.
    tweenBehaviour.Pause(Tween::State::PREPARE);
    aimTimeTotalCurr = w->weaponType == PlayerEnemyWeaponType::FIRE_AUTO
                           ? w->customAimTimeTotal
                           : engine::Random::Range(aimTimeTotalMin, aimTimeTotalMax);
    // RestoreAim switches looping off on this same tween, so it has to be turned on again for each
    // attack.
    tweenAiming.looping = Tween::Looping::REPEAT;
    tweenAiming.Start(engine::Random::Range(0.0f, 0.5f * aimDelayMin));
    return true;
}

engine::Vector3 PlayerEnemy::AimBoneAngles() const {
    const engine::Vector3 e = aimBoneTransform ? aimBoneTransform->LocalEulerAngles() : aimRotDef;
    return {FoldAngle(e.x), FoldAngle(e.y), FoldAngle(e.z)};
}

void PlayerEnemy::AimDecision() {
    if (!attackPreparing) return;
    needToSetAimBoneRot = true;
    const float now = Now();
    // Time is up, so the attack goes off whatever the player does. An automatic weapon uses its
    // own aiming time here instead of a random one.
    if (now - attackStartTime >= aimTimeTotalCurr) {
        ReleaseAttack();
        return;
    }
    const float S = skillPercent;
    const float B = playerPrepareAttackTimeToBlock;
    if (now >= attackStartTime + attackPrepareTimeMin && PlayerAttacking()) {
        // The robot may strike early to beat the player's blow. At skill 0.5, with the player
        // halfway to B, the chance is 0.575 * 0.5, about 0.29.
        const float chance = Lerp(0.4f, 0.75f, S) * std::clamp(PlayerPreparing() / B, 0.0f, 1.0f);
        if (engine::Random::Value() < chance) {
            ReleaseAttack();
            return;
        }
    }
    const int curves = static_cast<int>(aimCurves.size());
    if (curves == 0) return;
    // Cycles shorter than 0.5 seconds draw from the first eight curves only, so the order of
    // aimCurves matters.
    const int n = tweenAiming.duration < 0.5f ? std::min(8, curves) : curves;
    int id = engine::Random::Range(0, n);
    // Avoids playing the same curve twice running by taking the next one and wrapping at n: with n
    // at 8, a repeated 7 becomes 0. A single curve still repeats.
    if (id == aimCurveCurrID) id = id + 1 >= n ? 0 : id + 1;
    aimCurveCurrID = id;
    // Points into the vector, so aimCurves must not be resized while the robot aims.
    aimCurveCurr = &aimCurves[static_cast<size_t>(id)];
    // Starts from the folded angles to keep the turn short: from 350, read as -10, to 5 is 15
    // degrees and not -345.
    aimRotFrom = AimBoneAngles();
    const EnemyWeaponAbstract* w = weapon.Get();
    const bool blade = w && (w->weaponType == PlayerEnemyWeaponType::SWORD ||
                             w->weaponType == PlayerEnemyWeaponType::BIG_SWORD);
    engine::Vector3 target;
    // Blades only roll around z; other weapons turn in x and y and keep the default z.
    if (blade) {
        target = {aimRotDef.x, aimRotDef.y, engine::Random::Range(-aimRotZRange, aimRotZRange)};
    } else {
        const float x = engine::Random::Range(aimRotXRangeFrom, aimRotXRangeTo);
        const float y = engine::Random::Range(-aimRotYRange, aimRotYRange);
        target = {x, y, aimRotDef.z};
    }
    aimRotDiff = target - aimRotFrom;
}

// Moves the pose along the chosen curve, then gives the robot further chances within a cycle to
// strike early, at lower odds than AimDecision because the roll comes more often.
void PlayerEnemy::AimStep(float v) {
    if (aimCurveCurr) newAimBoneRot = aimRotFrom + aimRotDiff * aimCurveCurr->Evaluate(v);
    if (!Tween::AllowLimitedAction(lastTimeWasLogicOnAiming, 0.25f)) return;
    if (!attackPreparing || Now() < attackStartTime + attackPrepareTimeMin || !PlayerAttacking()) return;
    const float chance = Lerp(0.225f, 0.7f, skillPercent) *
                         std::clamp(PlayerPreparing() / playerPrepareAttackTimeToBlock, 0.0f, 1.0f);
    if (engine::Random::Value() < chance) ReleaseAttack();
}

// Reuses the aiming tween for a single run back to the default pose, which replaces any aim cycle
// in progress.
void PlayerEnemy::RestoreAim(float time) {
    aimRotFrom = AimBoneAngles();
    aimRotDiff = aimRotDef - aimRotFrom;
    aimCurveCurr = &aimRestoreCurve;
    // The new duration stays for every later aim cycle too.
    tweenAiming.timeMin = tweenAiming.timeMax = time;
    tweenAiming.looping = Tween::Looping::OFF;
    tweenAiming.Start();
}

// Refuses until attackPrepareTimeMin has passed, so callers may ask at any time. attackStarted
// stays set, and with it the hold on Action, until OnAttackPerformed.
void PlayerEnemy::ReleaseAttack() {
    if (!attackPreparing || Now() < attackStartTime + attackPrepareTimeMin) return;
    attackPreparing = false;
    EnemyWeaponAbstract* w = weapon.Get();
    if (w) {
        w->Fire();
        // Relies on the enum's order: the values before FIRE_SINGLE use the melee condition.
        // FIRE_AUTO sets no condition here.
        if (static_cast<int>(w->weaponType) < static_cast<int>(PlayerEnemyWeaponType::FIRE_SINGLE))
            Animate(meleeAttackCondition);
        else if (w->weaponType == PlayerEnemyWeaponType::FIRE_SINGLE)
            Animate(fireAttackCondition);
    }
    RestoreAim(1.25f);
}

void PlayerEnemy::OnAttackPerformed() {
    attackStarted = false;
    ResumeAfterAttack(GetCorrectDelayBetweenActions(engine::Random::Range(delayAfterAttackMin, delayAfterAttackMax)));
}

void PlayerEnemy::ResumeAfterAttack(float wait) {
    // Without a wait, or on an inactive object, the restriction is lifted at once instead of
    // through the coroutine.
    if (wait > 0.0f && GetGameObject().ActiveInHierarchy()) {
        StartRoutine(UnrestrictActionsOnAttackCoroutine(wait));
        return;
    }
    restrictActionsOnAttackCondition = false;
    tweenBehaviour.Resume();
}

engine::Routine PlayerEnemy::UnrestrictActionsOnAttackCoroutine(float delay) {
    co_await engine::WaitSeconds{delay};
    restrictActionsOnAttackCondition = false;
    tweenBehaviour.Resume();
}

// Without anyway, only an attack still in preparation is cancelled. A started automatic weapon is
// left alone even with anyway, from its preparation until its attack is performed.
void PlayerEnemy::CheckPunchCancel(bool anyway) {
    if (!anyway && !attackPreparing) return;
    EnemyWeaponAbstract* w = weapon.Get();
    if (attackStarted && w && w->weaponType == PlayerEnemyWeaponType::FIRE_AUTO) return;
    attackStarted = attackPreparing = false;
    RestoreAim(0.5f);
    if (w) w->OnAttackCancelled();
    ResumeAfterAttack(engine::Random::Range(delayAfterAttackMin, delayAfterAttackMax));
}

void PlayerEnemy::OnPlayerReleasedAttack() {
    if (knockedOut || !GetGameObject().ActiveInHierarchy()) return;
    StartRoutine(PlayerReleasedCoroutine(engine::Random::Range(0.08f, 0.12f)));
}

engine::Routine PlayerEnemy::PlayerReleasedCoroutine(float wait) {
    co_await engine::WaitSeconds{wait};
    // The state is read again after the reaction delay, as a knockout or a new action may have
    // come in between.
    if (knockedOut) co_return;
    const float S = skillPercent;
    if (allowBehaviour() && !restrictActions() && !dodging && !blocking && !attackStarted) {
        // A free robot tries to defend, with a chance of 0.425 at skill 0.5. One that is already
        // aiming may strike instead, below, with a chance of 0.5 at that skill.
        if (engine::Random::Value() < Lerp(0.25f, 0.6f, S)) TryDefend();
        co_return;
    }
    const EnemyWeaponAbstract* w = weapon.Get();
    if (attackPreparing && attackStarted && w && w->weaponType != PlayerEnemyWeaponType::FIRE_AUTO)
        if (engine::Random::Value() < Lerp(0.25f, 0.75f, S)) ReleaseAttack();
}

// ---------------------------------------------------------------- taking a hit

void PlayerEnemy::DealDamage(float damage, bool projectile, float crit) {
    if (dodgingDefense) return;  // the dodge's invulnerable moment
    Enemy::DealDamage(damage, projectile, crit);
}

// Each hit on a block costs energy in proportion to the damage: 0.4 at a rate of 0.5 takes 0.2.
// Reaching zero shatters the shield, unlike the slow drain in Update.
void PlayerEnemy::OnHitTaken(float damageAsPassed) {
    if (!blocking) return;
    shieldEnergyCurr -= shieldReduceDamagePercent * damageAsPassed;
    if (shieldEnergyCurr > 0.0f) return;
    shieldEnergyCurr = 0.0f;
    EndBlocking(true);
}

void PlayerEnemy::OnHitWhileBlocking() {
    if (shieldCurr) shieldCurr->OnBlocked();
    Enemy::OnHitWhileBlocking();
}

void PlayerEnemy::AnimateBlocked() {
    SetConditionFromLayer(blockedCondition, bigSwordBlockedCondition);
}

void PlayerEnemy::AnimatePunched() {
    bool left = CoinFlip();
    if (const ObservableParent* aim = ObservableParent::inst.Get()) left = aim->isFacedToLeft();
    AnimateRight(left);
    SetConditionFromLayer(damagedCondition, bigSwordDamagedCondition);
}

// Covers the modules from armorModuleIdFrom up to but not including armorModuleIdTo, cut at the
// size of bodyParts, and leaves the aimed one lit.
void PlayerEnemy::UnHighlight(EnemyModule* aimedModule) {
    if (!hasBodyParts) return;
    for (int i = armorModuleIdFrom; i < armorModuleIdTo && i < static_cast<int>(bodyParts.size()); ++i)
        if (EnemyModule* part = bodyParts[static_cast<size_t>(i)].Get(); part && part != aimedModule)
            part->UnHighlight();
}

// ---------------------------------------------------------------- the end

void PlayerEnemy::KnockOut() {
    if (knockedOut) return;
    attackStarted = attackPreparing = false;
    tweenBehaviour.Break();
    RestoreAim(0.5f);
    behave = false;
    // Has to come before the flags are cleared below, or the shield would stay up.
    if (blocking) EndBlocking(true);
    blocking = dodging = false;
    for (EnemyWeaponAbstract* w : {weaponCurrRight.Get(), weaponCurrLeft.Get()})
        if (w) w->OnGameover();
    // The report, the blink, the shake, the sequence, the auras and the hit cross.
    Enemy::KnockOut();
    SetConditionFromLayer(knockoutCondition, bigSwordKnockoutCondition);
}

// The second shake is timed from the first, not from the start of the knockout.
engine::Routine PlayerEnemy::KnockOutCoroutine() {
    co_await engine::WaitSeconds{knockoutKneelDelay};
    if (MainCamera* camera = MainCamera::inst.Get()) camera->EnableShaking(0.16f, true, -1.0f);
    co_await engine::WaitSeconds{knockoutFellDelay};
    if (MainCamera* camera = MainCamera::inst.Get()) camera->EnableShaking(0.2f, true, -1.0f);
}

void PlayerEnemy::OnPlayerDefeated() {
    OnLevelLost();
    for (EnemyWeaponAbstract* w : {weaponCurrRight.Get(), weaponCurrLeft.Get()})
        if (w) w->OnGameover();
    // A burst cut short by the defeat never reports its attack performed; without this the
    // robot would stay restricted for the rest of the fight after a revive.
    attackStarted = attackPreparing = false;
    restrictActionsOnAttackCondition = false;
}

}  // namespace game
