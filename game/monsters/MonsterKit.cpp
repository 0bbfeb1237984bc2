/*
 * Glue between a monster's own values and the Enemy flow, in static functions that keep no state
 * and work on the Enemy passed in. An attack runs in order: RollAttack or OpenAttack starts it and
 * restricts further actions, LaunchStrike records the time and starts the strike tween, and
 * EndStrike stops the aura and starts the pause that ends the restriction. The director and the
 * sound player are looked up at each use, and a missing one skips its effect.
 */
#include "game/monsters/MonsterKit.h"

#include <array>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/core/save/PrefsProgress.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAltered.h"
#include "game/enemies/EnemyController.h"

namespace game {

bool MonsterKit::ReadConditions(const engine::Animator* animator, std::initializer_list<int*> conditions,
                                std::string_view who) {
    const int n = static_cast<int>(conditions.size());
    // Checked before the first write, so a failed call leaves every target untouched and the loop
    // below cannot read past the animator's last parameter.
    if (!animator || animator->ParameterCount() < n) {
        engine::Log::Warning(std::string(who) + ": its animator lacks the " + std::to_string(n) +
                             " parameters it plays");
        return false;
    }
    int i = 0;
    for (int* condition : conditions)
        *condition = animator->GetParameter(i++).nameHash;
    return true;
}

engine::Transform* MonsterKit::MovedBody(Enemy& enemy) {
    // The result is never null: with no animator, or a model without a parent, the enemy's own
    // transform answers.
    engine::Transform* parent = enemy.animator ? enemy.animator->GetTransform().Parent() : nullptr;
    return parent && parent != &enemy.GetTransform() ? parent : &enemy.GetTransform();
}

float MonsterKit::BreakGap(DamageType type, bool altered, float simple, float simpleAltered) {
    const float gap = altered ? simpleAltered : simple;
    // With the default arguments an altered HARD attack gets 0.6 x 0.8 = 0.48 s, a plain one 0.7 x
    // 0.8 = 0.56 s.
    return type == DamageType::SIMPLE ? gap : gap * 0.8f;
}

bool MonsterKit::CoinToss() {
    return Tween::RandomBoolean();
}

float MonsterKit::OpenAttack(Enemy& enemy) {
    // The qualified call skips virtual dispatch, so a monster's own Attack can open with this
    // without being entered again.
    enemy.Enemy::Attack();
    enemy.restrictActionsOnAttackCondition = true;
    return engine::Random::Value();
}

DamageType MonsterKit::RollAttack(Enemy& enemy, bool allowWeapon, bool hardFromLevel3) {
    static constexpr std::array<DamageType, 3> kArmed = {DamageType::SIMPLE, DamageType::HARD,
                                                         DamageType::PROJECTILE};
    static constexpr std::array<DamageType, 2> kUnarmed = {DamageType::SIMPLE, DamageType::HARD};
    const float r = OpenAttack(enemy);
    const DamageType rolled = allowWeapon ? enemy.attackRoll.PickFrom(r, false, false, kArmed)
                                          : enemy.attackRoll.PickFrom(r, true, false, kUnarmed);
    DamageType type = enemy.CorrectDamageType(rolled, allowWeapon);
    // Comes last, so it also catches a HARD that the anti-repeat rule put in place of another
    // kind.
    if (hardFromLevel3 && type == DamageType::HARD && PrefsProgress::level <= 2) type = DamageType::SIMPLE;
    return type;
}

void MonsterKit::LaunchStrike(Enemy& enemy, DamageType type, float breakGap) {
    enemy.attackStarted = true;
    enemy.attackStartTime = engine::Time::RealtimeSinceStartup();
    enemy.attackBreakTimeGap = breakGap;
    if (type != DamageType::SIMPLE)
        if (EnemyController* director = EnemyController::inst.Get())
            director->PlayChargeAura(true, enemy.auraBoneTransform.Get(), enemy.auraTransformValues,
                                     type == DamageType::HARD);
    enemy.damageTypeToStrike = type;
    // attackTime is read here, so a monster has to set it before calling.
    enemy.tweenStrikeItself.SetTime(enemy.attackTime);
    enemy.tweenStrikeItself.Start();
}

void MonsterKit::EndStrike(Enemy& enemy, DamageType type, float pause) {
    // Needs the same type that LaunchStrike was given: SIMPLE here would skip stopping the aura of
    // a HARD attack.
    if (type != DamageType::SIMPLE)
        if (EnemyController* director = EnemyController::inst.Get())
            director->PlayChargeAura(false, nullptr, enemy.auraTransformValues, type == DamageType::HARD);
    if (enemy.GetGameObject().ActiveInHierarchy())
        enemy.StartRoutine(enemy.UnrestrictActionsOnAttackCoroutine(enemy.GetCorrectDelayBetweenActions(pause)));
}

engine::Routine MonsterKit::SoundAfter(float delay, engine::AudioClipRef clip, float volume, uint8_t source,
                                       float pitch) {
    co_await engine::WaitSeconds{delay};
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(clip, volume, source, pitch);
}

engine::Routine MonsterKit::FistsAfter(float delay, int times, float every) {
    co_await engine::WaitSeconds{delay};
    for (int i = 0; i < times; ++i) {
        // A delay of 0.2, times 3 and every 0.5 sound at 0.2, 0.7 and 1.2 s; times 0 gives no
        // sound.
        if (i > 0) co_await engine::WaitSeconds{every};
        if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayFists(false);
    }
}

float MonsterKit::AlteredHealthTotal(const Enemy& enemy) {
    // The altered flag alone is not enough: without a variant object the plain total is used.
    const float total =
        enemy.altered && enemy.alteredVersion ? enemy.alteredVersion->healthTotal : enemy.healthTotal;
    return enemy.currLevelHealthMultiplier * total;
}

float MonsterKit::PatternBlockShare(bool projectile, int guardsLost) {
    if (guardsLost <= 0) return projectile ? 0.75f : 0.5f;
    if (guardsLost == 1) return projectile ? 0.9f : 0.75f;
    return 1.0f;
}

}  // namespace game
