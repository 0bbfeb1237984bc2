/*
 * Runs the fight of a two-handed monster that moves its whole body with its punches and shots.
 * Attack swaps a hard punch the remaining hands cannot do, Strike picks the hand, moves the body,
 * starts the delayed sound and launches the strike, and StrikeItself lands it. leftHand carries
 * the chosen side from Strike to the sound routine, so the shot's effect matches the animation.
 * integrityState, reset by Prepare and stepped by lost hands, governs the weapon, the block and
 * the shot's damage. Init must come first, as it builds the easings and the eye tween.
 */
#include "game/monsters/AngryTankerRobot/AngryTankerRobot.h"

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "game/battle/KnockedOutEffect.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/enemies/SceneFields.h"
#include "game/monsters/MonsterKit.h"

namespace game {

using Integrity = AngryTankerRobot::TankerRobotIntegrityState;

namespace {
const engine::Prefabs::Kind kKind{"AngryTankerRobot", engine::Prefabs::AddAs<AngryTankerRobot>};
constexpr const char* kEyeColor = "_Color";
}  // namespace

// StartBlocking refuses a new block without hands, so the 0.95 can still matter for a block that
// was up when the last hand came off. Losing either single hand counts the same.
float AngryTankerRobot::GetBlockedDamageMultiplier(bool projectile) {
    // Without hands the body still takes a little of the blow.
    if (integrityState == Integrity::NO_HANDS) return 0.95f;
    return MonsterKit::PatternBlockShare(projectile, integrityState == Integrity::BOTH_HANDS ? 0 : 1);
}

bool AngryTankerRobot::allowWeapon() const {
    return useWeapon() && integrityState != Integrity::NO_HANDS;
}

// Scales the shot by the hands left when it lands: 0.4 with both, 0.4 * 0.6 = 0.24 with one, and
// nothing if the last hand went after the shot was begun.
float AngryTankerRobot::fireDamageMultiplier() const {
    if (integrityState == Integrity::BOTH_HANDS) return 1.0f;
    return integrityState == Integrity::NO_HANDS ? 0.0f : 0.6f;
}

// ---------------------------------------------------------------- lifecycle

void AngryTankerRobot::Init() {
    Enemy::Init();
    // The order is that of the animator's parameters, so a new field has to go in at the matching
    // place.
    MonsterKit::ReadConditions(animator.Get(),
                               {&idleCondition, &blockedCondition, &blockCondition, &punchCondition,
                                &punchHardCondition, &fireCondition, &leftHandCondition, &damagedCondition,
                                &knockoutCondition, &teaseCondition, &stunnedCondition},
                               "AngryTankerRobot");
    reactions = {.knockOut = knockoutCondition,
                 .stun = damagedCondition,
                 .stunHeld = stunnedCondition,
                 .block = blockCondition,
                 .blockEnd = idleCondition,
                 .tease = teaseCondition};
    punchedRestrictTime = 0.6f;
    // The moves borrow these easings as raw pointers, so they have to stay alive for as long as a
    // move can run.
    easingPunch = std::make_unique<Easing::Curve>(curvePunch);
    easingPunchHard = std::make_unique<Easing::Curve>(curvePunchHard);
    easingFire = std::make_unique<Easing::Curve>(curveFire);
    easingKnockout = std::make_unique<Easing::Curve>(curveKnockout);
    easingDamaged = std::make_unique<Easing::Curve>(curveDamaged);
    engine::Transform* body = MonsterKit::MovedBody(*this);
    translate.Init(body, body);
    // A material that is already set is kept; otherwise one is made, so the eye tween has
    // something to colour.
    if (!innerEyeMaterial) innerEyeMaterial = std::make_shared<engine::Material>("AngryTankerRobot_InnerEye");
    tweenInnerEye = TweenValue(
        1.0f,
        [this](float v) {
            if (innerEyeMaterial) innerEyeMaterial->SetColor(kEyeColor, innerEyeGradient.Evaluate(v));
        },
        &Easing::InOutQuad::inst);
    // Runs the gradient forward and back without an end of its own, so Disable has to break the
    // tween and Arrive starts it again.
    tweenInnerEye.looping = Tween::Looping::PING_PONG;
    Disable();
}

void AngryTankerRobot::Prepare(bool alteredArg, int level, MissionHardType missionHardType, uint8_t isWeaken,
                               bool isCoreBoostedArg) {
    Enemy::Prepare(alteredArg, level, missionHardType, isWeaken, isCoreBoostedArg);
    integrityState = Integrity::BOTH_HANDS;
}

void AngryTankerRobot::Disable() {
    Enemy::Disable();
    // The stars are one shared instance, so they are stopped only by a monster that was itself
    // knocked out.
    if (knockedOut)
        if (KnockedOutEffect* stars = KnockedOutEffect::inst.Get()) stars->Stop();
    tweenInnerEye.Break();
}

void AngryTankerRobot::Arrive() {
    Enemy::Arrive();
    StartRoutine(TeseSoundCoroutine());
    // Punches and shots turn the body, and the glide below sets positions alone, so the rotation
    // is cleared first.
    if (translate.body) translate.body->SetLocalEulerAngles({});
    translate.MoveBody(posArrive, posStd, landingTime, nullptr);
    tweenInnerEye.Start();
}

engine::Routine AngryTankerRobot::TeseSoundCoroutine() {
    return MonsterKit::SoundAfter(1.3f, teaseClip, 1.0f, 0, 1.0f);
}

const SceneFields<Enemy>* AngryTankerRobot::Fields() const {
    // Made once, on the first call, and shared by all instances; the entries name members, and the
    // values stay in each monster.
    static const SceneFields<Enemy> fields = SceneFields<Enemy>::Of(SceneFields<AngryTankerRobot>{
        .sounds = {{"tease", &AngryTankerRobot::teaseClip},
                   {"vzhooh", &AngryTankerRobot::vzhoohClip},
                   {"projectile", &AngryTankerRobot::projectileClip}},
        .poses = {{"posStd", &AngryTankerRobot::posStd},
                  {"posArrive", &AngryTankerRobot::posArrive},
                  {"posPunch", &AngryTankerRobot::posPunch},
                  {"posPunchHard", &AngryTankerRobot::posPunchHard},
                  {"posFire", &AngryTankerRobot::posFire},
                  {"posKnockout", &AngryTankerRobot::posKnockout},
                  {"rotPunchLeft", &AngryTankerRobot::rotPunchLeft},
                  {"rotPunchRight", &AngryTankerRobot::rotPunchRight},
                  {"rotFireLeft", &AngryTankerRobot::rotFireLeft},
                  {"rotFireRight", &AngryTankerRobot::rotFireRight}},
        .curves = {{"curvePunch", &AngryTankerRobot::curvePunch},
                   {"curvePunchHard", &AngryTankerRobot::curvePunchHard},
                   {"curveFire", &AngryTankerRobot::curveFire},
                   {"curveKnockout", &AngryTankerRobot::curveKnockout},
                   {"curveDamaged", &AngryTankerRobot::curveDamaged}},
        .gradients = {{"innerEyeGradient", &AngryTankerRobot::innerEyeGradient}},
        .effects = {{"projectileFX_left", &AngryTankerRobot::projectileFX_left},
                    {"projectileFX_right", &AngryTankerRobot::projectileFX_right}},
    });
    return &fields;
}

// ---------------------------------------------------------------- attacks

void AngryTankerRobot::Attack() {
    // The roll is not final. With no hands allowWeapon is false, and a HARD roll still has to be
    // turned into SIMPLE below.
    DamageType type = MonsterKit::RollAttack(*this, allowWeapon(), false);
    // A hard punch needs both hands: with one left it shoots from it, weapon or not.
    if (type == DamageType::HARD && integrityState != Integrity::BOTH_HANDS)
        type = integrityState == Integrity::NO_HANDS ? DamageType::SIMPLE : DamageType::PROJECTILE;
    Strike(type);
}

void AngryTankerRobot::Strike(DamageType type) {
    // Any other type counts as SIMPLE, which lets the default branch below serve shots and plain
    // punches alone.
    if (type != DamageType::HARD && type != DamageType::PROJECTILE) type = DamageType::SIMPLE;
    int condition = punchCondition;
    switch (type) {
        case DamageType::HARD:
            // A hard punch uses both hands, so leftHand and the animator's side flag stay as they
            // were.
            condition = punchHardCondition;
            attackTime = punchHardAttackTime;
            translate.MoveBodyTo(posPunchHard, 3.5f, easingPunchHard.get());
            break;
        case DamageType::PROJECTILE:
        default: {
            const bool shot = type == DamageType::PROJECTILE;
            // A single hand left fixes the side, and with both on chance decides. With none, a
            // plain strike still takes a random side for its turn, while a shot keeps the earlier
            // one.
            if (integrityState == Integrity::LEFT_HAND_MISSING)
                leftHand = false;
            else if (integrityState == Integrity::RIGHT_HAND_MISSING)
                leftHand = true;
            else if (!shot || integrityState == Integrity::BOTH_HANDS)
                leftHand = Tween::RandomBoolean();
            // Goes to the animator before Animate below, so the animation starts on the right
            // side. The same flag picks the rotation, which keeps the body's turn in step with the
            // hand.
            if (animator) animator->SetBool(leftHandCondition, leftHand);
            if (shot) {
                condition = fireCondition;
                attackTime = fireAttackTime;
                translate.MoveTo(posFire, leftHand ? rotFireLeft : rotFireRight, 3.0f, easingFire.get());
            } else {
                attackTime = punchAttackTime;
                translate.MoveTo(posPunch, leftHand ? rotPunchLeft : rotPunchRight, 2.5f, easingPunch.get());
            }
            break;
        }
    }
    // The routine looks at attackStarted only after its wait, so it can be started ahead of
    // LaunchStrike.
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(AttackSoundCoroutine(type));
    Animate(condition);
    MonsterKit::LaunchStrike(*this, type, type == DamageType::SIMPLE ? 0.5f : 0.4f);
}

engine::Routine AngryTankerRobot::AttackSoundCoroutine(DamageType type) {
    // A plain punch sounds after 1.1 s, a hard one after 1.85 s, and a shot at shotBeginTime.
    const float wait = type == DamageType::SIMPLE ? 1.1f : (type == DamageType::HARD ? 1.85f : shotBeginTime);
    co_await engine::WaitSeconds{wait};
    if (!attackStarted) co_return;  // a cancelled attack falls silent
    SoundPlayer* sound = SoundPlayer::inst;
    if (type == DamageType::PROJECTILE) {
        if (sound) sound->PlaySoundFX(projectileClip, 1.1f, uint8_t{0}, 1.0f);
        engine::ParticleSystem* fx = leftHand ? projectileFX_left.Get() : projectileFX_right.Get();
        // Tested apart from the sound, so the shot's effect shows even when there is no
        // SoundPlayer.
        if (fx) fx->Play();
    } else if (sound) {
        sound->PlaySoundFX(vzhoohClip, 1.0f, uint8_t{0}, 1.0f);
    }
}

void AngryTankerRobot::StrikeItself() {
    // A cancelled attack ends here without damage or pause; clearing the flag next keeps one
    // strike from landing twice.
    if (!attackStarted) return;
    attackStarted = false;
    float pause = 0.0f;
    switch (damageTypeToStrike) {
        case DamageType::HARD:
            InflictDamageToThePlayer(0.5f, DamageType::HARD, 0.2f);
            pause = 2.1f;
            break;
        case DamageType::PROJECTILE:
            // The multiplier is read now, not in Strike, so a hand lost during the wind-up already
            // weakens this shot.
            InflictDamageToThePlayer(0.4f * fireDamageMultiplier(), DamageType::PROJECTILE, 0.2f);
            pause = 1.86f;
            break;
        default:
            InflictDamageToThePlayer(0.25f, DamageType::SIMPLE, 0.2f);
            pause = 1.5f;
            break;
    }
    MonsterKit::EndStrike(*this, damageTypeToStrike, pause);
}

// ---------------------------------------------------------------- the player's hits

void AngryTankerRobot::AnimatePunched() {
    Animate(damagedCondition);
    // Brings the body back to its standing place with no turn, undoing whatever part of a punch or
    // shot move the hit interrupted.
    translate.MoveTo(posStd, {}, 0.4f, easingDamaged.get());
}

void AngryTankerRobot::AnimateBlocked() {
    Animate(blockedCondition);
}

void AngryTankerRobot::KnockOut() {
    Enemy::KnockOut();
    // The empty rotation also takes out the turn a punch or shot may have left, so the body ends
    // up straight at posKnockout.
    translate.MoveTo(posKnockout, {}, 0.96f, easingKnockout.get());
}

bool AngryTankerRobot::StartBlocking() {
    // With no hands there is nothing to block with, and returning before the base keeps the block
    // from starting at all.
    if (integrityState == Integrity::NO_HANDS) return false;
    return Enemy::StartBlocking();
}

engine::Routine AngryTankerRobot::TeaseSoundCoroutine() {
    return MonsterKit::SoundAfter(0.4f, teaseClip, 1.0f, 0, 1.0f);
}

// ---------------------------------------------------------------- integrity

void AngryTankerRobot::OnBodyPartTossed(int index) {
    // Any index other than the two hands is ignored and leaves the state as it is.
    if (index == LEFT_HAND) OnLeftHandTossed();
    if (index == RIGHT_HAND) OnRightHandTossed();
}

void AngryTankerRobot::OnLeftHandTossed() {
    // Passed as both hands, this one lost, the other lost, none left. The right hand's call swaps
    // the middle two, so either order of loss ends in NO_HANDS.
    MonsterKit::StepIntegrity(integrityState, Integrity::BOTH_HANDS, Integrity::LEFT_HAND_MISSING,
                              Integrity::RIGHT_HAND_MISSING, Integrity::NO_HANDS);
}

void AngryTankerRobot::OnRightHandTossed() {
    MonsterKit::StepIntegrity(integrityState, Integrity::BOTH_HANDS, Integrity::RIGHT_HAND_MISSING,
                              Integrity::LEFT_HAND_MISSING, Integrity::NO_HANDS);
}

}  // namespace game
