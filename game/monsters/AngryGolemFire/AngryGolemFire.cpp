/*
 * Runs a monster's fight as a chain of timed steps. Attack picks a kind and fits it to the hands
 * that are left, Strike starts the body move, animation and strike tween, and StrikeItself then
 * deals the damage or launches the projectiles. The flag attackStarted links them: Strike sets it,
 * and StrikeItself and the attack sound give up once it is off. Init has to come first, since it
 * builds the easings and projectile callbacks used later.
 */
#include "game/monsters/AngryGolemFire/AngryGolemFire.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/MainCamera.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyProjectile.h"
#include "game/enemies/SceneFields.h"
#include "game/monsters/MonsterHands.h"
#include "game/monsters/MonsterKit.h"
#include "game/monsters/MonsterMoves.h"

namespace game {

using Integrity = AngryGolemFire::GalaxyRobotIntegrityState;

namespace {
const engine::Prefabs::Kind kKind{"AngryGolemFire", engine::Prefabs::AddAs<AngryGolemFire>};
}  // namespace

// ---------------------------------------------------------------- lifecycle

void AngryGolemFire::Init() {
    Enemy::Init();
    // The list carries addresses without names, so the ids are told apart by their order alone.
    // Moving an entry would give one attack or reaction the id of another.
    MonsterKit::ReadConditions(animator.Get(),
                               {&dodgeCondition, &punchCondition, &punchHardCondition, &doubleShootCondition,
                                &damagedCondition, &knockoutCondition, &teaseCondition, &stunnedCondition,
                                &spinCondition, &spitCondition},
                               "AngryGolemFire");
    // This has to follow ReadConditions; any earlier, the ids would still be 0.
    reactions = {.knockOut = knockoutCondition,
                 .stun = damagedCondition,
                 .stunHeld = stunnedCondition,
                 .tease = teaseCondition};
    punchedRestrictTime = 0.6f;
    dmgSoundKnockOut = {1.0f, 2, 0.5f};
    dmgSoundPunch = {0.7f, 2, 0.65f};
    dmgSoundShot = {0.4f, 2, 0.65f};
    // The easings belong to this object and the moves get bare pointers to them, so an easing must
    // not be replaced while a move that uses it can still run.
    easingArrive = MonsterMoves::CurveEasing(curveArrive);
    easingSpit = MonsterMoves::CurveEasing(curveSpit);
    easingSpin = MonsterMoves::CurveEasing(curveSpin);
    easingShoot = MonsterMoves::CurveEasing(curveShoot);
    easingDodge = MonsterMoves::CurveEasing(curveDodge);
    easingKnockout = MonsterMoves::CurveEasing(curveKnockout);
    easingDamaged = MonsterMoves::CurveEasing(curveDamaged);
    engine::Transform* body = MonsterKit::MovedBody(*this);
    tweenTranslate.Init(body, body);
    easingStunnedRot = MonsterMoves::CurveEasing(curveStunnedRot);
    easingStunnedRotX = MonsterMoves::CurveEasing(curveStunnedRotX);
    // Takes raw pointers to the two easings made just above; called before them it would be given
    // null.
    stunWobble.Init(innerTransform.Get(), headBoneTransform.Get(), {20.0f, 14.0f, -8.0f}, easingStunnedRot.get(),
                    easingStunnedRotX.get(), stunnedTime);

    // Roles go by the order in which the projectiles are found. With only two of them the hands
    // get theirs and the spit stays null; each later use tests for null, so a missing one simply
    // means no shot.
    std::vector<EnemyProjectile*> shots;
    GetComponentsInChildren(shots, true);
    projectileLeft = shots.size() > 0 ? shots[0] : nullptr;
    projectileRight = shots.size() > 1 ? shots[1] : nullptr;
    projectileSpit = shots.size() > 2 ? shots[2] : nullptr;
    // Both hand shots share this callback, and their damage comes from it, not from StrikeItself.
    // It captures this, so it must not be called once the golem is gone.
    auto shot = [this] { InflictDamageToThePlayer(0.25f, DamageType::PROJECTILE, 0.2f); };
    if (projectileLeft) projectileLeft->Init(shot, 0.2f);
    if (projectileRight) projectileRight->Init(shot, 0.2f);
    if (projectileSpit)
        projectileSpit->Init([this] { InflictDamageToThePlayer(0.25f, DamageType::SIMPLE, 0.2f); }, 0.25f);
    Disable();
}

// Makes a used golem whole again. Without the reset of integrityState it would start the next
// fight with the reduced attacks of its lost hands. The flames wait for Arrive.
void AngryGolemFire::Prepare(bool alteredArg, int level, MissionHardType missionHardType, uint8_t isWeaken,
                             bool isCoreBoostedArg) {
    Enemy::Prepare(alteredArg, level, missionHardType, isWeaken, isCoreBoostedArg);
    PlayFlames(false);
    integrityState = Integrity::BOTH_HANDS;
}

void AngryGolemFire::Disable() {
    Enemy::Disable();
    PlayFlames(false);
    MonsterMoves::StopKnockedOutStars(*this);
}

// Null entries are skipped and an empty list does nothing, so callers need no check of their own.
void AngryGolemFire::PlayFlames(bool on) {
    for (const engine::Ref<engine::ParticleSystem>& fx : flamesFX) {
        if (!fx) continue;
        if (on)
            fx->Play(true);
        else
            fx->Stop(true);
    }
}

// The angles are cleared before the drop because MoveBody is given positions only; a tilt left in
// the body or the inner bone would otherwise stay through the landing.
void AngryGolemFire::Arrive() {
    Enemy::Arrive();
    PlayFlames(true);
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(TeseSoundCoroutine());
    if (tweenTranslate.body) tweenTranslate.body->SetLocalEulerAngles({});
    if (innerTransform) innerTransform->SetLocalEulerAngles({});
    tweenTranslate.MoveBody(posArrive, posStd, 1.0f, easingArrive.get());
}

// Shake and whoosh come 0.3 s ahead of landingTime, so a landing at 1.0 s gives them at 0.7 s. A
// landingTime below 0.3 would make the wait negative.
engine::Routine AngryGolemFire::ArriveCoroutine() {
    co_await engine::WaitSeconds{landingTime - 0.3f};
    if (MainCamera* camera = MainCamera::inst.Get()) camera->EnableShaking(0.5f, true, -1.0f);
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayWzhooh(1.0f);
}

void AngryGolemFire::PlayTease() {
    MonsterMoves::Sound(teaseClip, 1.25f, 2, 0.6f);
    MonsterMoves::Sound(teaseClip2, 1.0f, 2, 0.6f);
}

engine::Routine AngryGolemFire::TeseSoundCoroutine() {
    co_await engine::WaitSeconds{1.0f};
    PlayTease();
}

// The table is built on the first call and shared by all golems. It holds pointers to members, not
// values, which is why one copy serves every instance.
const SceneFields<Enemy>* AngryGolemFire::Fields() const {
    static const SceneFields<Enemy> fields = SceneFields<Enemy>::Of(SceneFields<AngryGolemFire>{
        .sounds = {{"tease", &AngryGolemFire::teaseClip},
                   {"tease2", &AngryGolemFire::teaseClip2},
                   {"spit", &AngryGolemFire::spitClip},
                   {"windUp", &AngryGolemFire::windUpClip}},
        .poses = {{"posStd", &AngryGolemFire::posStd},
                  {"posArrive", &AngryGolemFire::posArrive},
                  {"posSpit", &AngryGolemFire::posSpit},
                  {"posSpin", &AngryGolemFire::posSpin},
                  {"posShoot", &AngryGolemFire::posShoot},
                  {"posKnockout", &AngryGolemFire::posKnockout},
                  {"posDodge", &AngryGolemFire::posDodge}},
        .curves = {{"curveArrive", &AngryGolemFire::curveArrive},
                   {"curveSpit", &AngryGolemFire::curveSpit},
                   {"curveSpin", &AngryGolemFire::curveSpin},
                   {"curveShoot", &AngryGolemFire::curveShoot},
                   {"curveDodge", &AngryGolemFire::curveDodge},
                   {"curveKnockout", &AngryGolemFire::curveKnockout},
                   {"curveDamaged", &AngryGolemFire::curveDamaged},
                   {"curveStunnedRot", &AngryGolemFire::curveStunnedRot},
                   {"curveStunnedRotX", &AngryGolemFire::curveStunnedRotX}},
        .effectLists = {{"flamesFX", &AngryGolemFire::flamesFX}},
        .bones = {{"inner", &AngryGolemFire::innerTransform},
                  {"headBone", &AngryGolemFire::headBoneTransform}},
    });
    return &fields;
}

// ---------------------------------------------------------------- attacks

void AngryGolemFire::Attack() {
    const float r = MonsterKit::OpenAttack(*this);
    // Read once so that the pick and the correction agree. It is off when both hands are gone, and
    // the hand shots are then not among the kinds to pick from.
    const bool weaponAllowed = allowWeapon();
    // With the weapon the bounds count in, without it they do not.
    DamageType type =
        weaponAllowed
            ? attackRoll.PickFrom(r, false, true,
                                  std::array{DamageType::SIMPLE, DamageType::HARD, DamageType::PROJECTILE})
            : attackRoll.PickFrom(r, true, false, std::array{DamageType::SIMPLE, DamageType::HARD});
    // The correction runs before the hands are looked at. With the right hand gone a HARD is
    // corrected as HARD and only then becomes PROJECTILE, fired by the left hand; with both gone
    // it becomes SIMPLE.
    type = CorrectDamageType(type, weaponAllowed);
    // The history keeps the spin; a missing hand changes what is struck.
    if (type == DamageType::HARD && integrityState != Integrity::BOTH_HANDS)
        type = integrityState == Integrity::NO_HANDS ? DamageType::SIMPLE : DamageType::PROJECTILE;
    Strike(type);
}

void AngryGolemFire::Strike(DamageType type) {
    // Any other kind turns into SIMPLE here, so the switch, the sound and the stored
    // damageTypeToStrike agree on a spit.
    if (type != DamageType::HARD && type != DamageType::PROJECTILE) type = DamageType::SIMPLE;
    int condition = spitCondition;
    switch (type) {
        case DamageType::HARD:
            condition = spinCondition;
            // With the header's 110/60 the blow falls at about 1.83 s, while the body move goes on
            // to 2.83 s, so the golem is still on its way when it hits.
            attackTime = spinAttackTime;
            tweenTranslate.MoveBodyTo(posSpin, 2.8333f, easingSpin.get());
            attackBreakTimeGap = 0.56f;
            break;
        case DamageType::PROJECTILE:
            condition = doubleShootCondition;
            attackTime = shootStartTime;
            tweenTranslate.MoveBodyTo(posShoot, 2.2f, easingShoot.get());
            attackBreakTimeGap = 0.56f;
            break;
        default:
            attackTime = spitStartTime;
            tweenTranslate.MoveBodyTo(posSpit, 2.0f, easingSpit.get());
            attackBreakTimeGap = 0.7f;
            break;
    }
    // The hand shots are kept out because AttackSoundCoroutine knows only the spit and the swings;
    // given PROJECTILE it would play the swings.
    if (type != DamageType::PROJECTILE && GetGameObject().ActiveInHierarchy())
        StartRoutine(AttackSoundCoroutine(type));
    Animate(condition);
    attackStarted = true;
    attackStartTime = engine::Time::RealtimeSinceStartup();
    // The spit raises no aura. For the other two StrikeItself puts it out with the same last
    // argument, true for the spin, so both places have to change together.
    if (type != DamageType::SIMPLE)
        if (EnemyController* director = EnemyController::inst.Get())
            director->PlayChargeAura(true, auraBoneTransform.Get(), auraTransformValues,
                                     type == DamageType::HARD);
    damageTypeToStrike = type;
    tweenStrikeItself.SetTime(attackTime);
    tweenStrikeItself.Start();
}

// The first wait must end before attackTime, since StrikeItself clears attackStarted and the check
// below would then mute the sound. With the header's times the spit sounds at 0.47 s of 1.13, and
// the swings at 1.33 s and 1.67 s of 1.83.
engine::Routine AngryGolemFire::AttackSoundCoroutine(DamageType type) {
    const bool spit = type == DamageType::SIMPLE;
    co_await engine::WaitSeconds{spit ? 0.4666667f : 80.0f / 60.0f};
    if (!attackStarted) co_return;  // a cancelled attack falls silent
    if (spit) {
        MonsterMoves::Sound(spitClip, 1.0f, 2, 0.75f);
        co_return;
    }
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySwing(1.0f);
    co_await engine::WaitSeconds{0.3333333f};
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySwing(1.0f);
}

// Clearing the flag at the start makes a second call do nothing, so one Strike gives at most one
// blow.
void AngryGolemFire::StrikeItself() {
    if (!attackStarted) return;
    attackStarted = false;
    float pause = 1.3f;
    EnemyController* director = EnemyController::inst.Get();
    switch (damageTypeToStrike) {
        case DamageType::HARD:
            InflictDamageToThePlayer(0.45f, DamageType::HARD, 0.2f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, true);
            pause = 1.5f;
            break;
        case DamageType::PROJECTILE:
            // A hand fires only while it is still there: with LEFT_HAND_MISSING only the right
            // shot goes, and it keeps its argument of 0.2.
            if (projectileLeft && MonsterHands::Has(integrityState, true)) projectileLeft->Shoot(0.0f);
            if (projectileRight && MonsterHands::Has(integrityState, false)) projectileRight->Shoot(0.2f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, false);
            pause = 1.7f;
            break;
        default:
            if (projectileSpit) projectileSpit->Shoot(0.0f);
            break;
    }
    if (GetGameObject().ActiveInHierarchy())
        StartRoutine(UnrestrictActionsOnAttackCoroutine(GetCorrectDelayBetweenActions(pause)));
}

// ---------------------------------------------------------------- the player's hits

void AngryGolemFire::AnimatePunched() {
    Animate(damagedCondition);
    tweenTranslate.MoveTo(posStd, {}, 0.4f, easingDamaged.get());
    stunWobble.Break();
}

// The wobble is broken as well, or it would go on turning the inner and head bones of a golem that
// is already down.
void AngryGolemFire::KnockOut() {
    Enemy::KnockOut();
    PlayFlames(false);
    tweenTranslate.MoveTo(posKnockout, {}, 1.0f, easingKnockout.get());
    stunWobble.Break();
}

void AngryGolemFire::Stun() {
    Enemy::Stun();
    stunWobble.Start();
    MonsterMoves::Sound(windUpClip, 1.0f, 0, 1.0f);
}

bool AngryGolemFire::StartBlocking() {
    MonsterMoves::DodgeBy(*this, tweenTranslate, dodgeCondition, posDodge, easingDodge.get());
    return true;
}

engine::Routine AngryGolemFire::TeaseSoundCoroutine() {
    co_await engine::WaitSeconds{0.1f};
    PlayTease();
}

// ---------------------------------------------------------------- integrity

void AngryGolemFire::OnBodyPartTossed(int index) {
    // The plain parts 0 to 3 match neither index, so losing them leaves integrityState alone.
    if (index == RIGHT_HAND) OnRightHandTossed();
    if (index == LEFT_HAND) OnLeftHandTossed();
}

// The new state is worked out from the old one and the lost hand, so the order of the losses needs
// no handling here. The argument true means the left hand, as in StrikeItself.
void AngryGolemFire::OnLeftHandTossed() {
    integrityState = MonsterHands::Tossed(integrityState, true);
}

void AngryGolemFire::OnRightHandTossed() {
    integrityState = MonsterHands::Tossed(integrityState, false);
}

}  // namespace game
