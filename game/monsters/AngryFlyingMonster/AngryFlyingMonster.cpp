/*
 * Runs a flying enemy that moves between fixed poses while its strikes run on a timer. Attack
 * picks a kind, and Strike starts the move, sound, aura and strike tween. StrikeItself then deals
 * the damage directly or, for the projectile kind, fires the weapon. The attackStarted flag ties
 * these together: the delayed sound and the hit both check it, so clearing it cancels what is
 * still to come. A hit or a knock-out sends the body back to posStd.
 */
#include "game/monsters/AngryFlyingMonster/AngryFlyingMonster.h"

#include "engine/random/Random.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/MainCamera.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyWeaponAbstract.h"
#include "game/enemies/SceneFields.h"
#include "game/monsters/MonsterKit.h"
#include "game/monsters/MonsterMoves.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"AngryFlyingMonster", engine::Prefabs::AddAs<AngryFlyingMonster>};
}  // namespace

// ---------------------------------------------------------------- lifecycle

void AngryFlyingMonster::Init() {
    Enemy::Init();
    MonsterKit::ReadConditions(animator.Get(),
                               {&dodgeCondition, &attackLightCondition, &attackHardCondition, &fireCondition,
                                &damagedCondition, &knockoutCondition, &teaseCondition, &stunnedCondition},
                               "AngryFlyingMonster");
    reactions = {.knockOut = knockoutCondition,
                 .knockOutStars = true,
                 .stun = damagedCondition,
                 .stunHeld = stunnedCondition,
                 .tease = teaseCondition};
    punchedRestrictTime = 0.85f;
    dmgSoundKnockOut = {0.6f, 2, 0.875f};
    dmgSoundPunch = {0.5f, 2, 1.1f};
    dmgSoundShot = {0.5f, 2, 1.1f};
    // The moves borrow these easings through raw pointers, so they must not be replaced while a
    // move is running.
    easingArrive = MonsterMoves::CurveEasing(curveArrive);
    easingAttack1 = MonsterMoves::CurveEasing(curveAttack1);
    easingPunch = MonsterMoves::CurveEasing(curvePunch);
    easingDodge = MonsterMoves::CurveEasing(curveDodge);
    easingFire = MonsterMoves::CurveEasing(fireCurve);
    // Position only: the flight never turns the monster.
    tweenTranslate.Init(MonsterKit::MovedBody(*this), nullptr);
    Disable();
}

void AngryFlyingMonster::Disable() {
    Enemy::Disable();
    // Init asks for stars on a knock-out, so they have to be stopped here or they could outlast
    // the monster being put away.
    MonsterMoves::StopKnockedOutStars(*this);
}

void AngryFlyingMonster::Arrive() {
    Enemy::Arrive();
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(TeseSoundCoroutine());
    // The tween moves position only, so a tilt left from before would stay unless it is cleared
    // here.
    if (tweenTranslate.body) tweenTranslate.body->SetLocalEulerAngles({});
    tweenTranslate.MoveBody(posArrive, posStd, 1.0f, easingArrive.get());
}

engine::Routine AngryFlyingMonster::ArriveCoroutine() {
    // The shake and the sound come 0.3 s before landingTime ends, so the two values have to be
    // tuned together.
    co_await engine::WaitSeconds{landingTime - 0.3f};
    if (MainCamera* camera = MainCamera::inst.Get()) camera->EnableShaking(0.5f, true, -1.0f);
    MonsterMoves::Sound(vzhoohClip, 1.0f, 0, 1.0f);
}

engine::Routine AngryFlyingMonster::TeseSoundCoroutine() {
    co_await engine::WaitSeconds{1.4833333f};
    MonsterMoves::Sound(teaseClip, 1.0f, 2, 1.25f);
}

const SceneFields<Enemy>* AngryFlyingMonster::Fields() const {
    // Made once on the first call and shared by all instances; the entries are member pointers, so
    // they hold no values of any one monster.
    static const SceneFields<Enemy> fields = SceneFields<Enemy>::Of(SceneFields<AngryFlyingMonster>{
        .sounds = {{"tease", &AngryFlyingMonster::teaseClip},
                   {"vzhooh", &AngryFlyingMonster::vzhoohClip},
                   {"bite", &AngryFlyingMonster::biteClip}},
        .poses = {{"posStd", &AngryFlyingMonster::posStd},
                  {"posArrive", &AngryFlyingMonster::posArrive},
                  {"posAttack1", &AngryFlyingMonster::posAttack1},
                  {"posAttack2", &AngryFlyingMonster::posAttack2},
                  {"posDodge", &AngryFlyingMonster::posDodge},
                  {"posFire", &AngryFlyingMonster::posFire}},
        .curves = {{"curveArrive", &AngryFlyingMonster::curveArrive},
                   {"curveAttack1", &AngryFlyingMonster::curveAttack1},
                   {"curvePunch", &AngryFlyingMonster::curvePunch},
                   {"curveDodge", &AngryFlyingMonster::curveDodge},
                   {"fireCurve", &AngryFlyingMonster::fireCurve}},
    });
    return &fields;
}

// ---------------------------------------------------------------- attacks

void AngryFlyingMonster::Attack() {
    Strike(MonsterKit::RollAttack(*this, allowWeapon(), false));
}

void AngryFlyingMonster::Strike(DamageType type) {
    // Any kind but HARD and PROJECTILE is treated as SIMPLE, so the default cases here and in
    // StrikeItself mean the light blow.
    if (type != DamageType::HARD && type != DamageType::PROJECTILE) type = DamageType::SIMPLE;
    int condition = attackLightCondition;
    switch (type) {
        case DamageType::HARD:
            condition = attackHardCondition;
            attackTime = hardAttackTime;
            // The hard blow pairs posAttack2 with the easing from curvePunch, while the light one
            // uses posAttack1 with curveAttack1. Changing curvePunch therefore alters the hard
            // blow.
            tweenTranslate.MoveBodyTo(posAttack2, 2.0f, easingPunch.get());
            break;
        case DamageType::PROJECTILE:
            condition = fireCondition;
            attackTime = fireAttackTime;
            tweenTranslate.MoveBodyTo(posFire, 2.0f, easingFire.get());
            break;
        default:
            attackTime = lightAttackTime;
            tweenTranslate.MoveBodyTo(posAttack1, 2.0f, easingAttack1.get());
            break;
    }
    // Only the hard and projectile kinds show a charge aura. StrikeItself turns it off with the
    // same final flag, true for hard and false for projectile.
    if (type != DamageType::SIMPLE)
        if (EnemyController* director = EnemyController::inst.Get())
            director->PlayChargeAura(true, auraBoneTransform.Get(), auraTransformValues,
                                     type == DamageType::HARD);
    // Started before attackStarted is set, which works because the routine looks at the flag only
    // after its wait.
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(AttackSoundCoroutine(type));
    Animate(condition);
    attackStarted = true;
    attackStartTime = engine::Time::RealtimeSinceStartup();
    attackBreakTimeGap = MonsterKit::BreakGap(type, altered, 0.85f, 0.75f);
    damageTypeToStrike = type;
    // The time was chosen in the switch above, so the tween must be set after it;
    // damageTypeToStrike must also be in place before the strike lands.
    tweenStrikeItself.SetTime(attackTime);
    tweenStrikeItself.Start();
}

engine::Routine AngryFlyingMonster::AttackSoundCoroutine(DamageType type) {
    // These delays are separate from the attack times, so changing when a blow lands does not move
    // its sound. The hard blow bites, and the other two kinds share one sound.
    co_await engine::WaitSeconds{type == DamageType::SIMPLE ? 1.1666666f : 0.9166667f};
    if (!attackStarted) co_return;  // a cancelled attack falls silent
    if (type == DamageType::HARD)
        MonsterMoves::Sound(biteClip, 1.0f, 1, 1.25f);
    else
        MonsterMoves::Sound(vzhoohClip, 1.0f, 0, 1.0f);
}

void AngryFlyingMonster::StrikeItself() {
    // The flag is tested and then cleared, so a cancelled attack deals nothing and a repeated call
    // cannot strike twice.
    if (!attackStarted) return;
    attackStarted = false;
    float pause = 1.25f;
    EnemyController* director = EnemyController::inst.Get();
    switch (damageTypeToStrike) {
        case DamageType::HARD:
            InflictDamageToThePlayer(altered ? 0.34f : 0.3f, DamageType::HARD, 0.2f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, true);
            pause = 1.5f;
            break;
        // No damage is dealt here directly; it is left to the weapon. The weapon is checked again
        // because it can be lost between the start of the attack and this moment, and the aura is
        // turned off either way.
        case DamageType::PROJECTILE:
            // The weapon may have fallen with its part: the pause still applies.
            if (allowWeapon() && weapon) weapon->Fire();
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, false);
            pause = 1.86f;
            break;
        default:
            InflictDamageToThePlayer(altered ? 0.275f : 0.25f, DamageType::SIMPLE, 0.2f);
            break;
    }
    // The pause passes through GetCorrectDelayBetweenActions first, so 1.25, 1.5 and 1.86 are base
    // values and not always the final wait. An inactive object starts no routine.
    if (GetGameObject().ActiveInHierarchy())
        StartRoutine(UnrestrictActionsOnAttackCoroutine(GetCorrectDelayBetweenActions(pause)));
}

// ---------------------------------------------------------------- the player's hits

void AngryFlyingMonster::AnimatePunched() {
    Animate(damagedCondition);
}

void AngryFlyingMonster::AfterHitReaction() {
    // A hit can come in the middle of an attack move, so the body is sent back to posStd and not
    // left at the attack pose.
    tweenTranslate.MoveBodyTo(posStd, 0.4f, &Easing::InOutQuad::inst);
}

void AngryFlyingMonster::KnockOut() {
    // The base knock-out runs first, then the body returns to posStd in 0.4 s, the same way as
    // after an ordinary hit.
    Enemy::KnockOut();
    tweenTranslate.MoveBodyTo(posStd, 0.4f, &Easing::InOutQuad::inst);
}

engine::Routine AngryFlyingMonster::KnockOutCoroutine() {
    // A flyer's fall shakes nothing.
    co_await engine::WaitSeconds{knockOutTime};
}

bool AngryFlyingMonster::StartBlocking() {
    Animate(dodgeCondition);
    // The dodge sets out from the current position, so one begun during another move does not
    // jump. Without a body the start is zero. posDodge is used as it is, so the side does not
    // depend on where anyone faces.
    const engine::Vector3 from = tweenTranslate.body ? tweenTranslate.body->localPosition : engine::Vector3{};
    tweenTranslate.MoveBy(from, posDodge, {}, 1.0f, easingDodge.get());
    MonsterMoves::Sound(vzhoohClip, 0.9f, 1, 1.1f);
    return true;
}

engine::Routine AngryFlyingMonster::TeaseSoundCoroutine() {
    // This is the tease reaction's sound, with a short wait; the similarly named
    // TeseSoundCoroutine plays the same clip about 1.48 s into the arrival.
    co_await engine::WaitSeconds{0.1f};
    MonsterMoves::Sound(teaseClip, 1.0f, 2, 1.25f);
}

}  // namespace game
