#include "game/monsters/AngryDino/AngryDino.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/KnockedOutEffect.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyAltered.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyWeaponAbstract.h"
#include "game/monsters/MonsterKit.h"

namespace game {

using Integrity = AngryDino::DinoIntegrityState;

namespace {
const engine::Prefabs::Kind kKind{"AngryDino", engine::Prefabs::AddAs<AngryDino>};
}  // namespace

float AngryDino::getHealthTotal() const {
    if (secondLevel) return SECOND_LEVEL_HEALTH;
    const float total = altered && alteredVersion ? alteredVersion->healthTotal : healthTotal;
    return currLevelHealthMultiplier * total;
}

float AngryDino::GetBlockedDamageMultiplier(bool projectile) {
    const bool shellOn = integrityState == Integrity::FULL || integrityState == Integrity::WEAPON_MISSING;
    if (shellOn) return projectile ? 0.75f : 0.5f;
    return projectile ? 0.9f : 0.75f;
}

bool AngryDino::allowWeapon() const {
    return useWeapon() &&
           (integrityState == Integrity::FULL || integrityState == Integrity::BLOCK_SHELL_MISSING);
}

// ---------------------------------------------------------------- lifecycle

void AngryDino::Init() {
    Enemy::Init();
    MonsterKit::ReadConditions(animator.Get(),
                               {&idleCondition, &biteCondition, &tailStrikeCondition, &fireCondition,
                                &stunnedCondition, &roarCondition, &blockCondition, &blockedCondition,
                                &damagedCondition, &damaged1Condition, &knockoutCondition},
                               "AngryDino");
    dmgSoundKnockOut = {0.5f, 2, 0.8f};
    dmgSoundPunch = {0.5f, 0, 1.0f};
    dmgSoundShot = {0.5f, 0, 1.0f};
    Disable();
}

void AngryDino::Prepare(bool alteredArg, int level, MissionHardType missionHardType, uint8_t isWeaken,
                        bool isCoreBoostedArg) {
    secondLevel = PlayerPrefsController::level == 2;
    // Before the base readies the parts: the mount's readiness reads allowWeapon.
    integrityState = Integrity::FULL;
    Enemy::Prepare(alteredArg, level, missionHardType, isWeaken, isCoreBoostedArg);
    if (secondLevel) {
        health = getHealthTotal();
        damageMultLvl2 = 1.0f;
        ignoreReduceDamageOnLvl2 = true;
    }
}

bool AngryDino::PreparesBodyPart(int index) const {
    return index != WEAPON_MOUNT || allowWeapon();
}

void AngryDino::Disable() {
    Enemy::Disable();
    if (knockedOut)
        if (KnockedOutEffect* stars = KnockedOutEffect::inst.Get()) stars->Stop();
}

void AngryDino::Arrive() {
    Enemy::Arrive();
    StartRoutine(RoarCoroutine());
}

engine::Routine AngryDino::RoarCoroutine() {
    co_await engine::WaitSeconds{1.9f};
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(roarClip, 1.0f, uint8_t{0}, 1.0f);
}

void AngryDino::SetSound(std::string_view name, const engine::AudioClipRef& clip) {
    if (name == "roar") roarClip = clip;
    if (name == "bite") biteClip = clip;
    if (name == "vzhooh") vzhoohClip = clip;
}

// ---------------------------------------------------------------- attacks

void AngryDino::Attack() {
    Enemy::Attack();
    restrictActionsOnAttackCondition = true;
    const float r = engine::Random::Value();
    const bool weaponAllowed = allowWeapon();
    DamageType type = CorrectDamageType(MonsterKit::RollPatternAttack(r, weaponAllowed), weaponAllowed);
    if (type == DamageType::HARD && PlayerPrefsController::level <= 2) type = DamageType::SIMPLE;
    Strike(type);
}

void AngryDino::Strike(DamageType type) {
    if (type != DamageType::HARD && type != DamageType::PROJECTILE) type = DamageType::SIMPLE;
    switch (type) {
        case DamageType::HARD:
            Animate(tailStrikeCondition);
            attackTime = tailStrikeAttackTime;
            break;
        case DamageType::PROJECTILE:
            Animate(fireCondition);
            attackTime = fireAttackTime;
            break;
        default:
            Animate(biteCondition);
            attackTime = biteAttackTime;
            break;
    }
    attackStarted = true;
    attackStartTime = engine::Time::RealtimeSinceStartup();
    const bool active = GetGameObject().ActiveInHierarchy();
    if (active && type != DamageType::PROJECTILE) StartRoutine(AttackSoundCoroutine(type == DamageType::SIMPLE));
    attackBreakTimeGap = MonsterKit::BreakGap(type, altered);
    if (type != DamageType::SIMPLE)
        if (EnemyController* director = EnemyController::inst.Get())
            director->PlayChargeAura(true, auraBoneTransform.Get(), auraTransformValues,
                                     type == DamageType::HARD);
    damageTypeToStrike = type;
    tweenStrikeItself.SetTime(attackTime);
    tweenStrikeItself.Start();
}

engine::Routine AngryDino::AttackSoundCoroutine(bool bite) {
    co_await engine::WaitSeconds{bite ? 0.35f : 1.29f};
    if (!attackStarted) co_return;  // a cancelled attack falls silent
    if (SoundPlayer* sound = SoundPlayer::inst) {
        if (bite)
            sound->PlaySoundFX(biteClip, 1.0f, uint8_t{2}, 1.0f);
        else
            sound->PlaySoundFX(vzhoohClip, 1.6f, uint8_t{2}, 0.75f);
    }
}

void AngryDino::StrikeItself() {
    if (!attackStarted) return;
    attackStarted = false;
    float pause = 0.0f;
    EnemyController* director = EnemyController::inst.Get();
    switch (damageTypeToStrike) {
        case DamageType::HARD:
            InflictDamageToThePlayer(0.42f, DamageType::HARD, 0.2f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, true);
            pause = 1.88f;
            break;
        case DamageType::PROJECTILE:
            if (allowWeapon() && weapon) weapon->Fire();
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, false);
            pause = 1.86f;
            break;
        default:
            if (secondLevel) {
                InflictDamageToThePlayer(0.3f * damageMultLvl2, DamageType::SIMPLE, 0.2f);
                UpdateDamageMultiplierLvl2();
            } else {
                InflictDamageToThePlayer(0.25f, DamageType::SIMPLE, 0.2f);
            }
            pause = 1.46f;
            break;
    }
    if (GetGameObject().ActiveInHierarchy())
        StartRoutine(UnrestrictActionsOnAttackCoroutine(GetCorrectDelayBetweenActions(pause)));
}

void AngryDino::UpdateDamageMultiplierLvl2() {
    if (ignoreReduceDamageOnLvl2) {
        ignoreReduceDamageOnLvl2 = false;
        return;
    }
    damageMultLvl2 = std::clamp(damageMultLvl2 - 0.25f, 0.4f, 1.0f);
}

// ---------------------------------------------------------------- the player's hits

void AngryDino::AnimatePunched() {
    Animate(damagedCondition);
}

void AngryDino::AnimateBlocked() {
    Animate(blockedCondition);
}

void AngryDino::PlayDamageSound(bool projectile, bool knockOut) {
    Enemy::PlayDamageSound(projectile, knockOut);
    if (knockOut)
        if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayBirds();
}

void AngryDino::KnockOut() {
    Enemy::KnockOut();
    Animate(knockoutCondition);
    if (KnockedOutEffect* stars = KnockedOutEffect::inst.Get())
        stars->Play(stunnedEffectTargetTransform.Get(), stunnedEffectTargetOffset);
}

void AngryDino::Stun() {
    Enemy::Stun();
    Animate(stunnedCondition);
}

bool AngryDino::StartBlocking() {
    blocking = true;
    Animate(blockCondition);
    return true;
}

void AngryDino::EndBlocking() {
    Enemy::EndBlocking();
    Animate(idleCondition);
}

void AngryDino::Tease() {
    Animate(roarCondition);
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(TeaseSoundCoroutine());
}

engine::Routine AngryDino::TeaseSoundCoroutine() {
    co_await engine::WaitSeconds{10.0f / 60.0f};
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(roarClip, 1.0f, uint8_t{0}, 1.0f);
}

// ---------------------------------------------------------------- integrity

void AngryDino::OnBodyPartTossed(int index) {
    if (index == 0) OnNoseShellTossed();
    if (index == WEAPON_MOUNT) OnWeaponTossed();
}

void AngryDino::OnNoseShellTossed() {
    if (integrityState == Integrity::FULL)
        integrityState = Integrity::BLOCK_SHELL_MISSING;
    else if (integrityState == Integrity::WEAPON_MISSING)
        integrityState = Integrity::ALL_MISSING;
}

void AngryDino::OnWeaponTossed() {
    if (integrityState == Integrity::FULL)
        integrityState = Integrity::WEAPON_MISSING;
    else if (integrityState == Integrity::BLOCK_SHELL_MISSING)
        integrityState = Integrity::ALL_MISSING;
}

}  // namespace game
