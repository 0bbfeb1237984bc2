#include "game/monsters/AngryRobot1/AngryRobot1.h"


#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/ObservableParent.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyAltered.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyWeaponAbstract.h"
#include "game/monsters/MonsterKit.h"

namespace game {

using Integrity = AngryRobot1::Robot1IntegrityState;

namespace {
const engine::Prefabs::Kind kKind{"AngryRobot1", engine::Prefabs::AddAs<AngryRobot1>};
}  // namespace

float AngryRobot1::getHealthTotal() const {
    if (firstLevel) return FIRST_LEVEL_HEALTH;
    const float total = altered && alteredVersion ? alteredVersion->healthTotal : healthTotal;
    return currLevelHealthMultiplier * total;
}

float AngryRobot1::GetBlockedDamageMultiplier(bool projectile) {
    switch (integrityState) {
        case Integrity::FULL:
            return projectile ? 0.75f : 0.5f;
        case Integrity::RIGHT_HAND_MISSING:
        case Integrity::LEFT_HAND_MISSING:
            return projectile ? 0.9f : 0.75f;
        case Integrity::NO_HANDS:
            return 1.0f;
    }
    return 1.0f;
}

bool AngryRobot1::allowWeapon() const {
    return useWeapon() &&
           (integrityState == Integrity::FULL || integrityState == Integrity::LEFT_HAND_MISSING);
}

// ---------------------------------------------------------------- lifecycle

void AngryRobot1::Init() {
    Enemy::Init();

    MonsterKit::ReadConditions(animator.Get(),
                               {&idleCondition, &punchCondition, &punchHardCondition, &stunnedCondition,
                                &teasingCondition, &blockCondition, &blockedCondition, &punchedLeftCondition,
                                &punchedRightCondition, &knockoutCondition, &punchHeadCondition, &fireCondition},
                               "AngryRobot1");

    Disable();
}

void AngryRobot1::Prepare(bool alteredArg, int level, MissionHardType missionHardType, uint8_t isWeaken,
                          bool isCoreBoostedArg) {
    // Before the base: the base's scaling reads getHealthTotal, which reads the flag.
    firstLevel = PlayerPrefsController::level == 1;
    Enemy::Prepare(alteredArg, level, missionHardType, isWeaken, isCoreBoostedArg);
    if (firstLevel) health = getHealthTotal();
    integrityState = Integrity::FULL;
}

void AngryRobot1::Arrive() {
    Enemy::Arrive();
    StartRoutine(TeseSoundCoroutine());
}

engine::Routine AngryRobot1::TeseSoundCoroutine() {
    co_await engine::WaitSeconds{130.0f / 60.0f};
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayFists(false);
}

// ---------------------------------------------------------------- attacks

void AngryRobot1::Attack() {
    Enemy::Attack();
    restrictActionsOnAttackCondition = true;
    const float r = engine::Random::Value();
    const bool weaponAllowed = allowWeapon();
    DamageType type = CorrectDamageType(MonsterKit::RollPatternAttack(r, weaponAllowed), weaponAllowed);
    if (type == DamageType::HARD && PlayerPrefsController::level <= 2) type = DamageType::SIMPLE;
    Strike(type);
}

void AngryRobot1::Strike(DamageType type) {
    if (type != DamageType::HARD && type != DamageType::PROJECTILE) type = DamageType::SIMPLE;
    int condition = punchCondition;
    float time = punchSimpleAttackTime;
    switch (integrityState) {
        case Integrity::FULL:
            if (type == DamageType::HARD) {
                condition = punchHardCondition;
                time = punchHardAttackTime;
            } else if (type == DamageType::PROJECTILE) {
                condition = fireCondition;
                time = fireAttackTime;
            }
            break;
        case Integrity::RIGHT_HAND_MISSING:
            type = DamageType::SIMPLE;
            break;
        case Integrity::LEFT_HAND_MISSING:
            if (type == DamageType::PROJECTILE) {
                condition = fireCondition;
                time = fireAttackTime;
            } else {
                condition = punchHeadCondition;
                type = DamageType::SIMPLE;
            }
            break;
        case Integrity::NO_HANDS:
            condition = punchHeadCondition;
            type = DamageType::SIMPLE;
            break;
    }

    Animate(condition);
    attackTime = time;
    attackStarted = true;
    attackStartTime = engine::Time::RealtimeSinceStartup();
    if (firstLevel) {
        attackBreakTimeGap = 0.85f;
    } else {
        attackBreakTimeGap = MonsterKit::BreakGap(type, altered);
    }
    if (type != DamageType::SIMPLE)
        if (EnemyController* director = EnemyController::inst.Get())
            director->PlayChargeAura(true, auraBoneTransform.Get(), auraTransformValues,
                                     type == DamageType::HARD);
    damageTypeToStrike = type;
    tweenStrikeItself.SetTime(attackTime);
    tweenStrikeItself.Start();
}

void AngryRobot1::StrikeItself() {
    if (!attackStarted) return;
    attackStarted = false;
    float pause = 0.0f;
    EnemyController* director = EnemyController::inst.Get();
    switch (damageTypeToStrike) {
        case DamageType::HARD:
            InflictDamageToThePlayer(altered ? 0.52f : 0.5f, DamageType::HARD, 0.2f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, true);
            pause = firstLevel ? 2.85f : 2.1f;
            break;
        case DamageType::PROJECTILE:
            if (allowWeapon() && weapon) weapon->Fire();
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, false);
            pause = 1.86f;
            break;
        default:
            InflictDamageToThePlayer(altered ? 0.26f : 0.25f, DamageType::SIMPLE, 0.2f);
            pause = firstLevel ? 2.25f : 1.5f;
            break;
    }
    if (GetGameObject().ActiveInHierarchy())
        StartRoutine(UnrestrictActionsOnAttackCoroutine(GetCorrectDelayBetweenActions(pause)));
}

// ---------------------------------------------------------------- the player's hits

void AngryRobot1::AnimatePunched() {
    const ObservableParent* aim = ObservableParent::inst.Get();
    Animate(aim && aim->isFacedToLeft() ? punchedLeftCondition : punchedRightCondition);
}

void AngryRobot1::AnimateBlocked() {
    Animate(blockedCondition);
}

void AngryRobot1::KnockOut() {
    Enemy::KnockOut();
    Animate(knockoutCondition);
}

void AngryRobot1::Stun() {
    Enemy::Stun();
    Animate(stunnedCondition);
}

bool AngryRobot1::StartBlocking() {
    if (integrityState == Integrity::NO_HANDS || firstLevel) return false;
    blocking = true;
    Animate(blockCondition);
    return true;
}

void AngryRobot1::EndBlocking() {
    Enemy::EndBlocking();
    Animate(idleCondition);
}

void AngryRobot1::Tease() {
    Animate(teasingCondition);
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(TeaseSoundCoroutine());
}

engine::Routine AngryRobot1::TeaseSoundCoroutine() {
    co_await engine::WaitSeconds{0.5f};
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayFists(false);
}

// ---------------------------------------------------------------- integrity

void AngryRobot1::OnBodyPartTossed(int index) {
    if (index == 0) OnLeftArmTossed();
    if (index == 1) OnRightArmTossed();
}

void AngryRobot1::OnLeftArmTossed() {
    if (integrityState == Integrity::FULL)
        integrityState = Integrity::LEFT_HAND_MISSING;
    else if (integrityState == Integrity::RIGHT_HAND_MISSING)
        integrityState = Integrity::NO_HANDS;
}

void AngryRobot1::OnRightArmTossed() {
    if (integrityState == Integrity::FULL)
        integrityState = Integrity::RIGHT_HAND_MISSING;
    else if (integrityState == Integrity::LEFT_HAND_MISSING)
        integrityState = Integrity::NO_HANDS;
}

}  // namespace game
