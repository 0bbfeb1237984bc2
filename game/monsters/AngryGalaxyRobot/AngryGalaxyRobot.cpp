/*
 * Runs the robot's fight from its one-time set-up to its last part lost. Attack rolls a damage
 * type and bends it to the hands still on, Strike starts the animation, the body move and the
 * strike timer, and StrikeItself deals the damage and opens the pause before the next action. The
 * three share attackStarted, damageTypeToStrike and leftHand, while integrityState, changed when a
 * hand is tossed, steers the choice of attack and the fire's strength. A stun runs on a tween of
 * its own that turns the body directly and hands the head's angle to LateUpdate. InitRobot has to
 * run first, since it builds the easings and tweens the rest uses.
 */
#include "game/monsters/AngryGalaxyRobot/AngryGalaxyRobot.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/KnockedOutEffect.h"
#include "game/battle/MainCamera.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/SceneFields.h"
#include "game/monsters/MonsterKit.h"

namespace game {

using Integrity = AngryGalaxyRobot::GalaxyRobotIntegrityState;

namespace {
const engine::Prefabs::Kind kKind{"AngryGalaxyRobot", engine::Prefabs::AddAs<AngryGalaxyRobot>};

// Flips the yaw alone, so {10, 30, 5} becomes {10, -30, 5}. Pitch and roll stay as they are.
engine::Vector3 Mirrored(engine::Vector3 rot) {
    return {rot.x, -rot.y, rot.z};
}
}  // namespace

// Either one-handed state falls through to 0.6. StrikeItself asks for this when the fire lands,
// not when the attack starts, so the hands left at that moment count.
float AngryGalaxyRobot::fireDamageMultiplier() const {
    if (integrityState == Integrity::BOTH_HANDS) return 1.0f;
    return integrityState == Integrity::NO_HANDS ? 0.0f : 0.6f;
}

// ---------------------------------------------------------------- lifecycle

void AngryGalaxyRobot::Init() {
    InitRobot(galaxyRobot);
}

// The flag is stored before Enemy::Init so that PreparesBodyPart gives this model's answer from
// the start. The closing Disable comes last because the robot must be fully set up before it is
// put away to wait for a fight.
void AngryGalaxyRobot::InitRobot(bool extraPart) {
    extraPartInUse = extraPart;
    Enemy::Init();
    MonsterKit::ReadConditions(
        animator.Get(),
        {&dodgeCondition, &punchCondition, &punchHardCondition, &fireCondition, &leftHandCondition,
         &damagedCondition, &knockoutCondition, &teaseCondition, &stunnedCondition},
        "AngryGalaxyRobot");
    // These are plain copies of the condition ids, so ReadConditions has to fill the fields first.
    // Assigned earlier, every reaction would hold the initial 0.
    reactions = {.knockOut = knockoutCondition,
                 .stun = damagedCondition,
                 .stunHeld = stunnedCondition,
                 .tease = teaseCondition};
    punchedRestrictTime = 0.6f;
    easingArrive = std::make_unique<Easing::Curve>(curveArrive);
    easingPunch = std::make_unique<Easing::Curve>(curvePunch);
    easingPunchHard = std::make_unique<Easing::Curve>(curvePunchHard);
    easingFire = std::make_unique<Easing::Curve>(curveFire);
    easingDodge = std::make_unique<Easing::Curve>(curveDodge);
    easingKnockout = std::make_unique<Easing::Curve>(curveKnockout);
    easingDamaged = std::make_unique<Easing::Curve>(curveDamaged);
    easingStunnedRot = std::make_unique<Easing::Curve>(curveStunnedRot);
    easingStunnedRotX = std::make_unique<Easing::Curve>(curveStunnedRotX);
    // The right-hand turns are worked out once from the left-hand ones, which must already hold
    // their scene values. A later change to rotPunchLeft or rotFireLeft does not reach them.
    rotPunchRight = Mirrored(rotPunchLeft);
    rotFireRight = Mirrored(rotFireLeft);

    outerParentTransofrm = MonsterKit::MovedBody(*this);
    translate.Init(outerParentTransofrm.Get(), outerParentTransofrm.Get());

    tweenStunnedRot = TweenValue(stunnedTime, [this](float v) { StunnedRotStep(v); });
    tweenStunnedRot.lateUpdate = true;  // over the frame's animation
    // The direction is drawn once as a spin starts and then kept, because StunnedRotStep and
    // LateUpdate both read it for their sign. Drawn on each step, it would make the body and head
    // jitter.
    tweenStunnedRot.onStart = [this] { stunnedRotDir = Tween::RandomBoolean(); };
    tweenStunnedRot.onBreak = [this] {
        // Drops a head angle that a step has queued but LateUpdate has not yet applied. Otherwise
        // it would be written over the upright pose set below.
        setHeadRot = false;
        // No clip poses the head here, so it is put back upright when the spin stops short.
        if (headBoneTransform) {
            engine::Vector3 rot = headBoneTransform->LocalEulerAngles();
            rot.x = 0.0f;
            headBoneTransform->SetLocalEulerAngles(rot);
        }
    };
    Disable();
}

// Parts 0 to 4 are ready in every fight. Only index 5 depends on what InitRobot was told.
bool AngryGalaxyRobot::PreparesBodyPart(int index) const {
    return index != EXTRA_PART || extraPartInUse;
}

void AngryGalaxyRobot::Prepare(bool alteredArg, int level, MissionHardType missionHardType, uint8_t isWeaken,
                               bool isCoreBoostedArg) {
    Enemy::Prepare(alteredArg, level, missionHardType, isWeaken, isCoreBoostedArg);
    if (flamesFX) flamesFX->Stop();
    // Hands lost in the last fight are given back here. Without this a robot used again could
    // start in NO_HANDS, unable to fire or punch hard.
    integrityState = Integrity::BOTH_HANDS;
}

void AngryGalaxyRobot::Disable() {
    Enemy::Disable();
    if (flamesFX) flamesFX->Stop();
    // The stars are one shared instance, so only an enemy that was itself knocked out stops them.
    if (knockedOut)
        if (KnockedOutEffect* stars = KnockedOutEffect::inst.Get()) stars->Stop();
}

void AngryGalaxyRobot::Arrive() {
    Enemy::Arrive();
    if (flamesFX) flamesFX->Play();
    StartRoutine(TeseSoundCoroutine());
    // Two transforms can hold a leftover turn: the outer parent from punch and fire moves, the
    // robot's own from the stun wobble. Both are cleared because the arrival move is given
    // positions only.
    if (outerParentTransofrm) outerParentTransofrm->SetLocalEulerAngles({});
    GetTransform().SetLocalEulerAngles({});
    translate.MoveBody(posArrive, posStd, 1.0f, easingArrive.get());
}

engine::Routine AngryGalaxyRobot::ArriveCoroutine() {
    // The shake and the whoosh come 0.3 s before the landing: a landingTime of 1.0 waits 0.7 s.
    // The clamp turns a landingTime under 0.3 into no wait instead of a negative one.
    co_await engine::WaitSeconds{std::max(0.0f, landingTime - 0.3f)};
    if (MainCamera* camera = MainCamera::inst.Get()) camera->EnableShaking(0.5f, true, -1.0f);
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(vzhoohClip, 1.0f, uint8_t{0}, 1.0f);
}

engine::Routine AngryGalaxyRobot::TeseSoundCoroutine() {
    co_await engine::WaitSeconds{1.0f};
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(teaseClip, 1.0f, uint8_t{2}, 0.9f);
}

engine::Routine AngryGalaxyRobot::TeaseSoundCoroutine() {
    co_await engine::WaitSeconds{0.1f};
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(teaseClip, 1.0f, uint8_t{2}, 0.9f);
}

const SceneFields<Enemy>* AngryGalaxyRobot::Fields() const {
    // Built on the first call and shared by all robots, which works because it holds member
    // pointers and no object's addresses. The right-hand rotations are absent since InitRobot
    // derives them.
    static const SceneFields<Enemy> fields = SceneFields<Enemy>::Of(SceneFields<AngryGalaxyRobot>{
        .sounds = {{"tease", &AngryGalaxyRobot::teaseClip},
                   {"vzhooh", &AngryGalaxyRobot::vzhoohClip},
                   {"nayden", &AngryGalaxyRobot::naydenClip},
                   {"projectile", &AngryGalaxyRobot::projectileClip},
                   {"windUp", &AngryGalaxyRobot::windUpClip}},
        .poses = {{"posStd", &AngryGalaxyRobot::posStd},
                  {"posArrive", &AngryGalaxyRobot::posArrive},
                  {"posPunch", &AngryGalaxyRobot::posPunch},
                  {"rotPunchLeft", &AngryGalaxyRobot::rotPunchLeft},
                  {"posPunchHard", &AngryGalaxyRobot::posPunchHard},
                  {"posFire", &AngryGalaxyRobot::posFire},
                  {"rotFireLeft", &AngryGalaxyRobot::rotFireLeft},
                  {"posDodge", &AngryGalaxyRobot::posDodge},
                  {"posKnockout", &AngryGalaxyRobot::posKnockout}},
        .curves = {{"curveArrive", &AngryGalaxyRobot::curveArrive},
                   {"curvePunch", &AngryGalaxyRobot::curvePunch},
                   {"curvePunchHard", &AngryGalaxyRobot::curvePunchHard},
                   {"curveFire", &AngryGalaxyRobot::curveFire},
                   {"curveDodge", &AngryGalaxyRobot::curveDodge},
                   {"curveKnockout", &AngryGalaxyRobot::curveKnockout},
                   {"curveDamaged", &AngryGalaxyRobot::curveDamaged},
                   {"curveStunnedRot", &AngryGalaxyRobot::curveStunnedRot},
                   {"curveStunnedRotX", &AngryGalaxyRobot::curveStunnedRotX}},
        .effects = {{"projectileFX_left", &AngryGalaxyRobot::projectileFX_left},
                    {"projectileFX_right", &AngryGalaxyRobot::projectileFX_right},
                    {"flamesFX", &AngryGalaxyRobot::flamesFX}},
        .bones = {{"headBoneTransform", &AngryGalaxyRobot::headBoneTransform}},
        .flags = {{"galaxyRobot", &AngryGalaxyRobot::galaxyRobot}},
    });
    return &fields;
}

// ---------------------------------------------------------------- attacks

void AngryGalaxyRobot::Attack() {
    // With LEFT_HAND_MISSING a rolled HARD becomes PROJECTILE, and with NO_HANDS it becomes
    // SIMPLE. The swap is made here and not in Strike, so a HARD passed straight to Strike plays
    // the hard punch whatever hands are left.
    DamageType type = MonsterKit::RollAttack(*this, allowWeapon(), false);
    // A hard punch takes both hands: with one left it fires from it, weapon or not.
    if (type == DamageType::HARD && integrityState != Integrity::BOTH_HANDS)
        type = integrityState == Integrity::NO_HANDS ? DamageType::SIMPLE : DamageType::PROJECTILE;
    Strike(type);
}

void AngryGalaxyRobot::Strike(DamageType type) {
    // Any other type is folded into SIMPLE, so the branches below and the switch in StrikeItself
    // deal with three cases only.
    if (type != DamageType::HARD && type != DamageType::PROJECTILE) type = DamageType::SIMPLE;
    int condition = punchCondition;
    if (type == DamageType::HARD) {
        condition = punchHardCondition;
        attackTime = punchHardAttackTime;
        translate.MoveBodyTo(posPunchHard, 2.8333f, easingPunchHard.get());
    } else {
        const bool fire = type == DamageType::PROJECTILE;
        // Fire with no hands (only a forced strike) keeps the hand it had.
        if (!fire || integrityState != Integrity::NO_HANDS)
            leftHand = MonsterKit::StrikingHandIsLeft(integrityState);
        // Set before Animate below, so that the punch or fire clip starts with the side already
        // chosen. The rotation target and the muzzle effect follow the same leftHand.
        if (animator) animator->SetBool(leftHandCondition, leftHand);
        if (fire) {
            condition = fireCondition;
            attackTime = fireAttackTime;
            translate.MoveTo(posFire, leftHand ? rotFireLeft : rotFireRight, 2.2f, easingFire.get());
        } else {
            attackTime = punchAttackTime;
            translate.MoveTo(posPunch, leftHand ? rotPunchLeft : rotPunchRight, 2.0f, easingPunch.get());
        }
    }
    // The routine may start before attackStarted is set, because it reads the flag only after its
    // wait. On an inactive object the attack goes on without sound.
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(AttackSoundCoroutine(type));
    Animate(condition);
    attackStarted = true;
    attackStartTime = engine::Time::RealtimeSinceStartup();
    attackBreakTimeGap = MonsterKit::BreakGap(type, altered, 0.8f, 0.7f);
    // The last argument tells a hard attack's aura from a fire's. StrikeItself switches the aura
    // off with the same value, so the two calls must stay in step.
    if (type != DamageType::SIMPLE)
        if (EnemyController* director = EnemyController::inst.Get())
            director->PlayChargeAura(true, auraBoneTransform.Get(), auraTransformValues,
                                     type == DamageType::HARD);
    // StrikeItself takes no argument and learns the kind of attack from this field, so it is
    // stored before the timer starts.
    damageTypeToStrike = type;
    tweenStrikeItself.SetTime(attackTime);
    tweenStrikeItself.Start();
}

engine::Routine AngryGalaxyRobot::AttackSoundCoroutine(DamageType type) {
    // Each wait ends a little before the blow at the default attack times: 0.83 s against 1.0 for
    // a punch, 1.38 against 1.5 for a hard one, 1.5 against 1.65 for fire. Change an attack time
    // and its wait has to move with it.
    const float wait =
        type == DamageType::SIMPLE ? 50.0f / 60.0f : (type == DamageType::HARD ? 83.0f / 60.0f : 1.5f);
    co_await engine::WaitSeconds{wait};
    if (!attackStarted) co_return;  // a cancelled attack falls silent
    SoundPlayer* sound = SoundPlayer::inst;
    if (type == DamageType::PROJECTILE) {
        if (sound) sound->PlaySoundFX(projectileClip, 1.1f, uint8_t{0}, 1.0f);
        // Kept apart from the sound check, so the muzzle effect still plays when there is no sound
        // player.
        if (engine::ParticleSystem* fx = leftHand ? projectileFX_left.Get() : projectileFX_right.Get())
            fx->Play();
    } else if (sound) {
        sound->PlaySoundFX(vzhoohClip, 1.0f, uint8_t{0}, 1.0f);
    }
}

void AngryGalaxyRobot::StrikeItself() {
    if (!attackStarted) return;
    // Cleared before any damage, so one attack lands at most once and a second call returns at the
    // top.
    attackStarted = false;
    float pause = 0.0f;
    EnemyController* director = EnemyController::inst.Get();
    switch (damageTypeToStrike) {
        case DamageType::HARD:
            InflictDamageToThePlayer(0.35f, DamageType::HARD, 0.2f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, true);
            pause = 1.5f;
            break;
        case DamageType::PROJECTILE:
            // No shot flies: the fire lands as the strike ends.
            InflictDamageToThePlayer(0.39f * fireDamageMultiplier(), DamageType::PROJECTILE, 0.2f);
            // One hand has dealt 0.39 * 0.6 = 0.234 by now, and a forced shot with no hands 0. The
            // aura and the pause are the same in each case.
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, false);
            pause = 1.7f;
            break;
        default:
            InflictDamageToThePlayer(0.2f, DamageType::SIMPLE, 0.2f);
            pause = 1.25f;
            break;
    }
    if (GetGameObject().ActiveInHierarchy())
        StartRoutine(UnrestrictActionsOnAttackCoroutine(GetCorrectDelayBetweenActions(pause)));
}

// ---------------------------------------------------------------- the player's hits

void AngryGalaxyRobot::OnPartKnockedOffByHit() {
    CheckPunchCancel(true);  // it never blocks: only the attack ends
}

void AngryGalaxyRobot::AnimatePunched() {
    Animate(damagedCondition);
    translate.MoveTo(posStd, {}, 0.4f, easingDamaged.get());
    // A spin left running would go on turning the body and head over the hit animation. Breaking
    // it also runs onBreak, which rights the head.
    tweenStunnedRot.Break();
}

void AngryGalaxyRobot::PlayDamageSound(bool projectile, bool knockOut) {
    Enemy::PlayDamageSound(projectile, knockOut);
    if (knockOut)
        if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(naydenClip, 0.7f, uint8_t{0}, 1.0f);
}

void AngryGalaxyRobot::KnockOut() {
    Enemy::KnockOut();
    if (flamesFX) flamesFX->Stop();
    translate.MoveTo(posKnockout, {}, 1.0f, easingKnockout.get());
    tweenStunnedRot.Break();
}

void AngryGalaxyRobot::Stun() {
    Enemy::Stun();
    tweenStunnedRot.Break();
    // The time is set again for each stun, since stunnedTime may differ from the value the tween
    // was built with in InitRobot.
    tweenStunnedRot.SetTime(stunnedTime);
    tweenStunnedRot.Start();
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(windUpClip, 1.0f, uint8_t{0}, 1.0f);
}

// Pitch has its own curve and the opposite sign. With both curves at 1 and stunnedRotDir true, the
// default stunnedRot gives {-20, 14, -8}; with it false, {20, -14, 8}. The head receives the raw
// v, which LateUpdate eases itself.
void AngryGalaxyRobot::StunnedRotStep(float v) {
    const float a = easingStunnedRot ? easingStunnedRot->Evaluate(v) : v;
    const float b = easingStunnedRotX ? easingStunnedRotX->Evaluate(v) : v;
    const float s = stunnedRotDir ? 1.0f : -1.0f;
    GetTransform().SetLocalEulerAngles({-s * b * stunnedRot.x, s * a * stunnedRot.y, s * a * stunnedRot.z});
    headRotVal(v);
}

void AngryGalaxyRobot::LateUpdate() {
    if (!setHeadRot) return;
    setHeadRot = false;
    if (!headBoneTransform) return;
    engine::Vector3 rot = headBoneTransform->LocalEulerAngles();
    // Only x is replaced, so the clip keeps its y and z. Halfway, OutQuad gives 0.75 and the head
    // stands at 540 of its 720 degrees; at the end it has made two full turns and is upright
    // again.
    rot.x = (stunnedRotDir ? headStunnedRot : -headStunnedRot) * Easing::OutQuad::inst.Evaluate(headRotVal_);
    headBoneTransform->SetLocalEulerAngles(rot);
}

bool AngryGalaxyRobot::StartBlocking() {
    Animate(dodgeCondition);
    // The dodge starts from where the body is now, so one begun in the middle of another move does
    // not jump.
    const engine::Vector3 from =
        outerParentTransofrm ? outerParentTransofrm->localPosition : engine::Vector3{};
    translate.MoveBy(from, posDodge, {}, 1.0f, easingDodge.get());
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(vzhoohClip, 0.9f, uint8_t{1}, 1.1f);
    return true;
}

// ---------------------------------------------------------------- integrity

void AngryGalaxyRobot::OnBodyPartTossed(int index) {
    // Losing any other part leaves integrityState, and with it the choice of attacks, as it was.
    if (index == LEFT_HAND) OnLeftHandTossed();
    if (index == RIGHT_HAND) OnRightHandTossed();
}

void AngryGalaxyRobot::OnLeftHandTossed() {
    // The new state is built from the old one, so a second loss adds to the first. The flag names
    // the hand that went, true for the left.
    integrityState = MonsterKit::AfterHandLost(integrityState, true);
}

void AngryGalaxyRobot::OnRightHandTossed() {
    integrityState = MonsterKit::AfterHandLost(integrityState, false);
}

}  // namespace game
