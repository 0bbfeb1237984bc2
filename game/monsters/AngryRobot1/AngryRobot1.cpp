/*
 * Runs one robot's fight as a loop in which each attack is chosen, wound up and then landed.
 * Attack rolls a type, Strike bends it to the arms still attached and starts the animation, and
 * StrikeItself deals the damage or fires the weapon and sets the pause that follows. Two pieces of
 * state steer these steps: integrityState, moved on as arms come off, and firstLevel, read again
 * at every Prepare. Init has to run first, because the animations are picked by parameter values
 * it reads from the animator.
 */
#include "game/monsters/AngryRobot1/AngryRobot1.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "game/battle/ObservableParent.h"
#include "game/core/save/PrefsProgress.h"
#include "game/enemies/EnemyWeaponAbstract.h"
#include "game/monsters/MonsterKit.h"

namespace game {

using Integrity = AngryRobot1::Robot1IntegrityState;

namespace {
const engine::Prefabs::Kind kKind{"AngryRobot1", engine::Prefabs::AddAs<AngryRobot1>};
}  // namespace

float AngryRobot1::getHealthTotal() const {
    return firstLevel ? FIRST_LEVEL_HEALTH : MonsterKit::AlteredHealthTotal(*this);
}

float AngryRobot1::GetBlockedDamageMultiplier(bool projectile) {
    // The enum values are no count of lost arms (LEFT_HAND_MISSING is 2, NO_HANDS is 3), so the
    // number is worked out here: either single loss gives 1, both give 2.
    const int lost = integrityState == Integrity::FULL ? 0 : (integrityState == Integrity::NO_HANDS ? 2 : 1);
    return MonsterKit::PatternBlockShare(projectile, lost);
}

bool AngryRobot1::allowWeapon() const {
    return useWeapon() &&
           (integrityState == Integrity::FULL || integrityState == Integrity::LEFT_HAND_MISSING);
}

// ---------------------------------------------------------------- lifecycle

void AngryRobot1::Init() {
    Enemy::Init();

    // The order of this list is the binding: swapping two entries would make each play the other's
    // animation.
    MonsterKit::ReadConditions(animator.Get(),
                               {&idleCondition, &punchCondition, &punchHardCondition, &stunnedCondition,
                                &teasingCondition, &blockCondition, &blockedCondition, &punchedLeftCondition,
                                &punchedRightCondition, &knockoutCondition, &punchHeadCondition, &fireCondition},
                               "AngryRobot1");
    // Must follow ReadConditions, since the condition fields are still zero before it.
    reactions = {.knockOut = knockoutCondition,
                 .stun = stunnedCondition,
                 .block = blockCondition,
                 .blockEnd = idleCondition,
                 .tease = teasingCondition};

    Disable();
}

void AngryRobot1::Prepare(bool alteredArg, int level, MissionHardType missionHardType, uint8_t isWeaken,
                          bool isCoreBoostedArg) {
    // Before the base: the base's scaling reads getHealthTotal, which reads the flag.
    firstLevel = PrefsProgress::level == 1;
    Enemy::Prepare(alteredArg, level, missionHardType, isWeaken, isCoreBoostedArg);
    // Set again after the base so that its scaling cannot leave another value on level 1.
    if (firstLevel) health = getHealthTotal();
    integrityState = Integrity::FULL;
}

void AngryRobot1::Arrive() {
    Enemy::Arrive();
    StartRoutine(TeseSoundCoroutine());
}

engine::Routine AngryRobot1::TeseSoundCoroutine() {
    return MonsterKit::FistsAfter(130.0f / 60.0f);
}

// ---------------------------------------------------------------- attacks

void AngryRobot1::Attack() {
    Strike(MonsterKit::RollAttack(*this, allowWeapon(), true));
}

void AngryRobot1::Strike(DamageType type) {
    // Any other type becomes SIMPLE, so the switch below has just three to deal with.
    if (type != DamageType::HARD && type != DamageType::PROJECTILE) type = DamageType::SIMPLE;
    int condition = punchCondition;
    float time = punchSimpleAttackTime;
    // Both the type and the animation may change here. HARD with the right arm gone becomes SIMPLE
    // with the ordinary punch and its 80/60 s wind-up; with the left arm gone it becomes SIMPLE
    // with the head punch, on that same time.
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
    // Comes after the switch because the launch and its break gap must see the final type, not the
    // one asked for.
    MonsterKit::LaunchStrike(*this, type, firstLevel ? 0.85f : MonsterKit::BreakGap(type, altered));
}

void AngryRobot1::StrikeItself() {
    // Clearing the flag lets one launched strike land once; a repeated call does nothing.
    if (!attackStarted) return;
    attackStarted = false;
    float pause = 0.0f;
    switch (damageTypeToStrike) {
        case DamageType::HARD:
            InflictDamageToThePlayer(altered ? 0.52f : 0.5f, DamageType::HARD, 0.2f);
            // Level 1 adds 0.75 s to the pause after either punch: 2.1 becomes 2.85 and 1.5
            // becomes 2.25.
            pause = firstLevel ? 2.85f : 2.1f;
            break;
        case DamageType::PROJECTILE:
            // Asked again at the moment of firing, as the right arm may have gone since the
            // wind-up began; the pause applies even when nothing is fired.
            if (allowWeapon() && weapon) weapon->Fire();
            pause = 1.86f;
            break;
        default:
            InflictDamageToThePlayer(altered ? 0.26f : 0.25f, DamageType::SIMPLE, 0.2f);
            pause = firstLevel ? 2.25f : 1.5f;
            break;
    }
    MonsterKit::EndStrike(*this, damageTypeToStrike, pause);
}

// ---------------------------------------------------------------- the player's hits

void AngryRobot1::AnimatePunched() {
    const ObservableParent* aim = ObservableParent::inst.Get();
    // With no ObservableParent the right-hand reaction plays.
    Animate(aim && aim->isFacedToLeft() ? punchedLeftCondition : punchedRightCondition);
}

void AngryRobot1::AnimateBlocked() {
    Animate(blockedCondition);
}

bool AngryRobot1::StartBlocking() {
    if (integrityState == Integrity::NO_HANDS || firstLevel) return false;
    return Enemy::StartBlocking();
}

engine::Routine AngryRobot1::TeaseSoundCoroutine() {
    return MonsterKit::FistsAfter(0.5f);
}

// ---------------------------------------------------------------- integrity

void AngryRobot1::OnBodyPartTossed(int index) {
    if (index == 0) OnLeftArmTossed();
    if (index == 1) OnRightArmTossed();
}

void AngryRobot1::OnLeftArmTossed() {
    // The arguments after the state read as from-to pairs: FULL to LEFT_HAND_MISSING,
    // RIGHT_HAND_MISSING to NO_HANDS. OnRightArmTossed mirrors them, so either order of loss ends
    // in NO_HANDS.
    MonsterKit::StepIntegrity(integrityState, Integrity::FULL, Integrity::LEFT_HAND_MISSING,
                              Integrity::RIGHT_HAND_MISSING, Integrity::NO_HANDS);
}

void AngryRobot1::OnRightArmTossed() {
    MonsterKit::StepIntegrity(integrityState, Integrity::FULL, Integrity::RIGHT_HAND_MISSING,
                              Integrity::LEFT_HAND_MISSING, Integrity::NO_HANDS);
}

}  // namespace game
