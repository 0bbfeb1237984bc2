/*
 * Runs a clawed monster whose attacks depend on the claws it still has. Attack rolls a kind,
 * CorrectDamageType bends it by recent kinds and integrityState, Strike starts the move, sound,
 * animation and timer, and StrikeItself lands the result. Strike raises attackStarted and
 * StrikeItself clears it, which also silences late sounds. Losing or regrowing a claw changes
 * integrityState, and the next choice, the snapping hand and the damage follow from it. Init
 * builds the tweens and callbacks once; Prepare resets claws and history for a fight.
 */
#include "game/monsters/AngryAlienWreck/AngryAlienWreck.h"

#include <algorithm>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/MainCamera.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/core/VibrationUnit.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyProjectile.h"
#include "game/enemies/LandingFX.h"
#include "game/enemies/SceneFields.h"
#include "game/monsters/MonsterHands.h"
#include "game/monsters/MonsterKindHistory.h"
#include "game/monsters/MonsterKit.h"
#include "game/monsters/MonsterMoves.h"

namespace game {

using Kind = AngryAlienWreck::EnemyWreckDamageType;
using Integrity = AngryAlienWreck::AlienWreckIntegrityState;

namespace {
const engine::Prefabs::Kind kKind{"AngryAlienWreck", engine::Prefabs::AddAs<AngryAlienWreck>};
}  // namespace

float AngryAlienWreck::getDamageMultiplier() const {
    // Both claws give 1.0, one gives 0.75 and none 0.5, so the scaled attacks never fall below
    // half.
    return 0.5f + 0.25f * static_cast<float>(MonsterHands::Count(integrityState));
}

// ---------------------------------------------------------------- lifecycle

void AngryAlienWreck::Init() {
    Enemy::Init();
    MonsterKit::ReadConditions(animator.Get(),
                               {&dodgeCondition, &rollAttackCondition, &projectileCondition, &snapCondition,
                                &smashCondition, &rightCondition, &damageCondition, &dieCondition, &teaseCondition},
                               "AngryAlienWreck");
    // No block entries here, because StartBlocking is overridden with a dodge that plays its own
    // animation.
    reactions = {.knockOut = dieCondition, .stun = damageCondition, .tease = teaseCondition};
    punchedRestrictTime = 0.6f;
    // The claws' regrowth: smoke and a sound when one starts, the attacks back when it is done.
    for (int i : {RIGHT_CLAW, LEFT_CLAW}) {
        // A scene with fewer body parts, or an empty slot, simply gets no regrowth callbacks for
        // that claw.
        if (static_cast<size_t>(i) >= bodyParts.size() || !bodyParts[static_cast<size_t>(i)]) continue;
        EnemyModule& claw = *bodyParts[static_cast<size_t>(i)];
        const bool right = i == RIGHT_CLAW;
        // The side is captured by value because the loop variable is gone when this runs. The
        // smoke is looked up at that moment, not at Init.
        claw.onReloadStarted = [this, right] { OnClawRegrowthStarted(right ? smokeFX_right.Get() : smokeFX_left.Get()); };
        claw.onReloadComplete = [this, right] {
            if (right)
                OnRightHandRestored();
            else
                OnLeftHandRestored();
        };
    }

    tweenArrive = TweenValue(80.0f / 60.0f, [this](float v) { ArriveStep(v); });
    // Each bounce is weaker than the last: shake 0.6, 0.3, 0.1 and volume 1.5, 1.0, 0.75. The
    // times are fixed here while the height comes from curveArriveY, so a new curve needs new
    // times or the thuds come in mid-air.
    tweenArrive.tweenEvents = {Tween::Event([this] { Bounce(0.6f, 1.5f, 12); }, 0.3333f),
                               Tween::Event([this] { Bounce(0.3f, 1.0f, 9); }, 0.6667f),
                               Tween::Event([this] { Bounce(0.1f, 0.75f, 7); }, 1.0f)};

    easingSnap = MonsterMoves::CurveEasing(curveSnap);
    easingSmash = MonsterMoves::CurveEasing(curveSmash);
    easingProjectile = MonsterMoves::CurveEasing(curveProjectile);
    easingDodge = MonsterMoves::CurveEasing(curveDodge);
    std::vector<EnemyProjectile*> shots;
    GetComponentsInChildren(shots, true);
    // Only the first projectile found is used. With none the pointer stays null, which
    // StrikeItself tests before shooting.
    projectile = shots.empty() ? nullptr : shots.front();
    if (projectile)
        projectile->Init([this] { InflictDamageToThePlayer(0.25f, DamageType::PROJECTILE, 0.3f); }, 0.3f);

    engine::Transform* body = MonsterKit::MovedBody(*this);
    tweenTranslate.Init(body, body);
    easingStunnedRot = MonsterMoves::CurveEasing(curveStunnedRot);
    easingStunnedRotX = MonsterMoves::CurveEasing(curveStunnedRotX);
    // The wobble borrows raw pointers to both easings, so they have to be built before this call
    // and live as long as the monster.
    stunWobble.Init(rotatorTransform.Get(), headBoneTransform.Get(), {24.0f, 18.0f, -12.0f}, easingStunnedRot.get(),
                    easingStunnedRotX.get(), stunnedTime);
    // The test keeps a repeated Init from adding a second source. The clip loops, so
    // RollSoundCoroutine has to stop it by hand.
    if (!rollSource) {
        rollSource = &GetGameObject().AddComponent<engine::AudioSource>();
        rollSource->clip = rollClip;
        rollSource->loop = true;
    }
    Disable();
}

void AngryAlienWreck::Prepare(bool alteredArg, int level, MissionHardType missionHardType, uint8_t isWeaken,
                              bool isCoreBoostedArg) {
    Enemy::Prepare(alteredArg, level, missionHardType, isWeaken, isCoreBoostedArg);
    // Claws lost and kinds used in an earlier fight must not steer the first attacks of this one.
    integrityState = Integrity::BOTH_HANDS;
    currDamageTypeList.Drop();
}

void AngryAlienWreck::Disable() {
    Enemy::Disable();
    MonsterMoves::StopKnockedOutStars(*this);
}

const SceneFields<Enemy>* AngryAlienWreck::Fields() const {
    // rotProjectile is listed among the poses although Strike passes it as a rotation.
    static const SceneFields<Enemy> fields = SceneFields<Enemy>::Of(SceneFields<AngryAlienWreck>{
        .sounds = {{"clawRestored", &AngryAlienWreck::clawRestoredClip},
                   {"bounce", &AngryAlienWreck::bounceClip},
                   {"projectile", &AngryAlienWreck::projectileClip},
                   {"roll", &AngryAlienWreck::rollClip}},
        .poses = {{"posStd", &AngryAlienWreck::posStd},
                  {"posArrive", &AngryAlienWreck::posArrive},
                  {"posSnap", &AngryAlienWreck::posSnap},
                  {"posSmash", &AngryAlienWreck::posSmash},
                  {"rotProjectile", &AngryAlienWreck::rotProjectile},
                  {"posDodge", &AngryAlienWreck::posDodge}},
        .curves = {{"curveArriveY", &AngryAlienWreck::curveArriveY},
                   {"curveArriveZ", &AngryAlienWreck::curveArriveZ},
                   {"curveArriveScale", &AngryAlienWreck::curveArriveScale},
                   {"curveSnap", &AngryAlienWreck::curveSnap},
                   {"curveSmash", &AngryAlienWreck::curveSmash},
                   {"curveProjectile", &AngryAlienWreck::curveProjectile},
                   {"curveDodge", &AngryAlienWreck::curveDodge},
                   {"curveStunnedRot", &AngryAlienWreck::curveStunnedRot},
                   {"curveStunnedRotX", &AngryAlienWreck::curveStunnedRotX}},
        .effects = {{"smokeFX_right", &AngryAlienWreck::smokeFX_right},
                    {"smokeFX_left", &AngryAlienWreck::smokeFX_left}},
        .bones = {{"headBone", &AngryAlienWreck::headBoneTransform},
                  {"rotator", &AngryAlienWreck::rotatorTransform}},
    });
    return &fields;
}

// ---------------------------------------------------------------- arrival

void AngryAlienWreck::Arrive() {
    // Its own bounces in place of the base landing.
    GetGameObject().SetActive(true);
    if (animator) animator->SetEnabled(true);
    // Enemy::Arrive is not called, so a boss's aura has to be started here.
    if (bossEnemy)
        if (EnemyController* director = EnemyController::inst.Get())
            director->PlayBossAura(true, auraBoneTransform.Get());
    // Routines need an active object, which is why SetActive(true) comes first.
    StartRoutine(TeseSoundCoroutine());
    // Both tweens write the body's position, so a move left over from before would fight with
    // tweenArrive.
    tweenTranslate.Break();
    if (engine::Transform* body = tweenTranslate.body.Get()) {
        body->localPosition = posArrive;
        body->SetLocalEulerAngles({});
    }
    // Start and full distance for ArriveStep, which scales the distance by its curves. They are
    // set before the tween starts, since its steps read them.
    posFrom = posArrive;
    posDiff = posStd - posArrive;
    tweenArrive.Start();
}

void AngryAlienWreck::ArriveStep(float v) {
    engine::Transform* body = tweenTranslate.body.Get();
    if (!body) return;
    // Sideways it stays where it came in.
    body->localPosition = {posFrom.x, posFrom.y + posDiff.y * curveArriveY.Evaluate(v),
                           posFrom.z + posDiff.z * curveArriveZ.Evaluate(v)};
    // Nothing else here writes the scale, so the size at the curve's end is the size it fights
    // with.
    const float s = curveArriveScale.Evaluate(v);
    body->localScale = {s, s, s};
}

void AngryAlienWreck::Bounce(float force, float volume, int vibrationMs) {
    if (MainCamera* camera = MainCamera::inst.Get()) camera->EnableShaking(force, true, -1.0f);
    // The effect plays where the body is at this moment of the bounce, or at the origin when there
    // is no body. Camera and effect are tested separately, so lacking one does not stop the other.
    if (LandingFX* fx = LandingFX::inst.Get())
        fx->Play(tweenTranslate.body ? tweenTranslate.body->localPosition : engine::Vector3{});
    MonsterMoves::Sound(bounceClip, volume, 0, 1.0f);
    VibrationUnit::Vibrate(vibrationMs);
}

engine::Routine AngryAlienWreck::TeseSoundCoroutine() {
    // The arrival tween takes 80 / 60 = 1.33 s, so the whoosh at 1.75 s and the thud at 2.33 s
    // both come after the last bounce.
    co_await engine::WaitSeconds{1.75f};
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayWzhooh(0.7f);
    co_await engine::WaitSeconds{0.5833333f};
    MonsterMoves::Sound(bounceClip, 0.7f, 0, 1.0f);
}

// ---------------------------------------------------------------- attacks

void AngryAlienWreck::Attack() {
    // The number is matched to attackRoll's bounds to pick from the list below, so the order of
    // the kinds there matters. The pick is only a wish: CorrectDamageType may still replace it.
    const float r = MonsterKit::OpenAttack(*this);
    // The bounds count in.
    Strike(CorrectDamageType(attackRoll.PickFrom(
        r, false, true, std::array{Kind::SNAP, Kind::PROJECTILE, Kind::SMASH, Kind::ROLL})));
}

Kind AngryAlienWreck::CorrectDamageType(Kind kind) {
    const int a = MonsterKindHistory::CountOf(currDamageTypeList, Kind::SNAP);
    const int b = MonsterKindHistory::CountOf(currDamageTypeList, Kind::SMASH);
    const int c = MonsterKindHistory::CountOf(currDamageTypeList, Kind::PROJECTILE);
    const int d = MonsterKindHistory::CountOf(currDamageTypeList, Kind::ROLL);
    // A kind already used three times in the kept history gives way to the rarest. The tests are
    // strict, so ties go to the later branch: with SNAP 3, SMASH 2, PROJECTILE 1 and ROLL 1, ROLL
    // is not below 1, but PROJECTILE is below 2 and wins.
    if (MonsterKindHistory::CountOf(currDamageTypeList, kind) >= 3) {
        if (d < std::min({a, b, c}))
            kind = Kind::ROLL;
        else if (c < std::min(a, b))
            kind = Kind::PROJECTILE;
        else if (b < a)
            kind = Kind::SMASH;
        else
            kind = Kind::SNAP;
    }
    // The claws outrank the balancing above. Without the left one only SNAP remains, without the
    // right one SMASH turns into SNAP, and with neither only the projectile is left, however often
    // it was just used.
    switch (integrityState) {
        case Integrity::LEFT_HAND_MISSING:
            kind = Kind::SNAP;
            break;
        case Integrity::RIGHT_HAND_MISSING:
            if (kind == Kind::SMASH) kind = Kind::SNAP;
            break;
        case Integrity::NO_HANDS:
            kind = Kind::PROJECTILE;
            break;
        default:
            break;
    }
    // The final kind is recorded, not the rolled one, so snaps forced by a missing claw still
    // count against SNAP once the claw is back.
    MonsterKindHistory::PushNewest(currDamageTypeList, kind);
    return kind;
}

void AngryAlienWreck::Strike(DamageType damageType) {
    // This entry goes straight to the kind's strike, so the choice is neither matched to the claws
    // nor added to the history.
    switch (damageType) {
        case DamageType::SIMPLE:
            Strike(Kind::SNAP);
            break;
        case DamageType::HARD:
            Strike(Tween::RandomBoolean() ? Kind::SMASH : Kind::ROLL);
            break;
        case DamageType::PROJECTILE:
            Strike(Kind::PROJECTILE);
            break;
        default:
            break;
    }
}

void AngryAlienWreck::Strike(Kind kind) {
    int condition = snapCondition;
    bool punchAura = false;
    switch (kind) {
        case Kind::SMASH:
            condition = smashCondition;
            attackTime = smashAttackTime;
            tweenTranslate.MoveTo(posSmash, {-15.0f, 0.0f, 0.0f}, 160.0f / 60.0f, easingSmash.get());
            attackBreakTimeGap = 0.48f;
            punchAura = true;
            break;
        case Kind::ROLL:
            // No body move is started for a roll, so the tween keeps whatever it was doing.
            condition = rollAttackCondition;
            attackTime = rollAttackTime;
            attackBreakTimeGap = 0.48f;
            punchAura = true;
            break;
        case Kind::PROJECTILE: {
            condition = projectileCondition;
            attackTime = projectileStartAttackTime;
            // The current position is passed as the target so that only the rotation changes. A
            // move still under way ends where the body is now.
            const engine::Vector3 here = tweenTranslate.body ? tweenTranslate.body->localPosition : engine::Vector3{};
            tweenTranslate.MoveTo(here, rotProjectile, 80.0f / 60.0f, easingProjectile.get());
            attackBreakTimeGap = 0.6f;
            break;
        }
        default:
            // A missing claw forces the snap onto the other side; otherwise a coin toss decides.
            if (integrityState == Integrity::RIGHT_HAND_MISSING)
                leftHand = true;
            else if (integrityState == Integrity::LEFT_HAND_MISSING)
                leftHand = false;
            else
                leftHand = Tween::RandomBoolean();
            // Set before Animate below, so the animator knows the side when the snap begins.
            if (animator) animator->SetBool(rightCondition, !leftHand);
            attackTime = snapAttackTime;
            // The yaw follows the snapping hand, -7 for the left and 7 for the right, on top of
            // the same -15 pitch the smash uses.
            tweenTranslate.MoveTo(posSnap, {-15.0f, leftHand ? -7.0f : 7.0f, 0.0f}, 110.0f / 60.0f, easingSnap.get());
            attackBreakTimeGap = 0.6f;
            break;
    }
    // Only the smash and the roll show the charge aura; StrikeItself switches it off as the blow
    // lands.
    if (punchAura)
        if (EnemyController* director = EnemyController::inst.Get())
            director->PlayChargeAura(true, auraBoneTransform.Get(), auraTransformValues, true);
    // Starting this before attackStarted is raised is fine only because the routine reads the flag
    // after its wait.
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(AttackSoundCoroutine(kind));
    Animate(condition);
    attackStarted = true;
    attackStartTime = engine::Time::RealtimeSinceStartup();
    currDamageTypeToStrike = kind;
    // The kinds have different wind-ups, so the shared timer is given this attack's time before
    // each start.
    tweenStrikeItself.SetTime(attackTime);
    tweenStrikeItself.Start();
}

engine::Routine AngryAlienWreck::AttackSoundCoroutine(Kind kind) {
    // The projectile's sound comes half a second before the shot, and follows
    // projectileStartAttackTime if that changes.
    float wait = projectileStartAttackTime - 0.5f;
    if (kind == Kind::SNAP) wait = 0.9166667f;
    if (kind == Kind::SMASH || kind == Kind::ROLL) wait = 80.0f / 60.0f;
    co_await engine::WaitSeconds{wait};
    if (!attackStarted) co_return;  // a cancelled attack falls silent
    switch (kind) {
        case Kind::PROJECTILE:
            MonsterMoves::Sound(projectileClip, 1.0f, 2, 0.7f);
            break;
        case Kind::ROLL:
            // A roll is a sequence of sounds with waits between them, so it runs as a routine of
            // its own.
            StartRoutine(RollSoundCoroutine());
            break;
        default:
            if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySwing(1.0f);
            break;
    }
}

engine::Routine AngryAlienWreck::RollSoundCoroutine() {
    // Counted from the attack's start, the loop begins at 1.33 s, stops at 1.75 s and the thud
    // follows at 2.17 s. The flag is not looked at again, so a roll sound once begun plays to its
    // end.
    if (rollSource) rollSource->Play();
    co_await engine::WaitSeconds{0.4166667f};
    if (rollSource) rollSource->Stop();
    co_await engine::WaitSeconds{0.4166667f};
    MonsterMoves::Sound(bounceClip, 0.9f, 0, 1.0f);
}

void AngryAlienWreck::StrikeItself() {
    // A strike whose flag was already cleared ends here without damage, and clearing it next stops
    // a second call from hitting twice.
    if (!attackStarted) return;
    attackStarted = false;
    // The snap keeps this value; the other kinds set their own below.
    float pause = 1.25f;
    EnemyController* director = EnemyController::inst.Get();
    switch (currDamageTypeToStrike) {
        case Kind::SMASH:
            // Not scaled by the claws: Attack lets a smash through only with both in place, where
            // the multiplier is 1 anyway.
            InflictDamageToThePlayer(0.4f, DamageType::HARD, 0.2f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, true);
            pause = 1.7f;
            break;
        case Kind::ROLL:
            // With both claws this is 0.45; with the right one gone it is 0.45 * 0.75 = 0.3375.
            // The claws are counted now, so one lost during the wind-up already weakens the blow.
            InflictDamageToThePlayer(0.45f * getDamageMultiplier(), DamageType::HARD, 0.2f);
            MonsterMoves::Sound(bounceClip, 1.2f, 0, 1.0f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, true);
            pause = 1.83f;
            break;
        case Kind::PROJECTILE:
            // No damage is dealt here; the callback given to the projectile in Init deals a flat
            // 0.25.
            if (projectile) projectile->Shoot(0.0f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, true);
            pause = 1.3f;
            break;
        default:
            InflictDamageToThePlayer(0.25f * getDamageMultiplier(), DamageType::SIMPLE, 0.2f);
            break;
    }
    if (GetGameObject().ActiveInHierarchy())
        StartRoutine(UnrestrictActionsOnAttackCoroutine(GetCorrectDelayBetweenActions(pause)));
}

// ---------------------------------------------------------------- the player's hits

void AngryAlienWreck::AnimatePunched() {
    Animate(damageCondition);
    // The zero rotation matters as much as the position, since a hit may catch the body leaning or
    // turned by a smash, snap or shot.
    tweenTranslate.MoveTo(posStd, {}, 0.4f, &Easing::OutQuad::inst);
}

void AngryAlienWreck::PlayDamageSound(bool /*projectile*/, bool knockOut) {
    // Shots and punches sound alike; a knock-out uses the same clip, louder and lower.
    if (knockOut)
        MonsterMoves::Sound(bounceClip, 1.8f, 2, 0.5f);
    else
        MonsterMoves::Sound(bounceClip, 1.2f, 2, 0.9f);
}

void AngryAlienWreck::KnockOut() {
    Enemy::KnockOut();
    // Comes after the base call so that it replaces any move that call starts, and takes a slower
    // 1 s against 0.4 for a hit.
    tweenTranslate.MoveTo(posStd, {}, 1.0f, &Easing::OutQuad::inst);
}

void AngryAlienWreck::Stun() {
    Enemy::Stun();
    // The wobble works through the rotator and head bone given in Init, not through
    // tweenTranslate.
    stunWobble.Start();
}

bool AngryAlienWreck::StartBlocking() {
    Animate(dodgeCondition);
    // Position only, so the body keeps its rotation. The 1 s here matches the wait in
    // DodgeCoroutine, whose thud marks the end of the dodge; change them together.
    tweenTranslate.MoveBodyTo(posDodge, 1.0f, easingDodge.get());
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayWzhooh(0.9f);
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(DodgeCoroutine());
    // Reports success in any case, even when the object is inactive and the thud is skipped.
    return true;
}

engine::Routine AngryAlienWreck::DodgeCoroutine() {
    co_await engine::WaitSeconds{1.0f};
    MonsterMoves::Sound(bounceClip, 0.9f, 0, 1.0f);
}

engine::Routine AngryAlienWreck::TeaseSoundCoroutine() {
    co_await engine::WaitSeconds{0.1f};
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayWzhooh(1.0f);
}

// ---------------------------------------------------------------- claws

void AngryAlienWreck::OnBodyPartTossed(int index) {
    // Other parts have no effect on the attacks.
    if (index == RIGHT_CLAW) OnRightHandTossed();
    if (index == LEFT_CLAW) OnLeftHandTossed();
}

void AngryAlienWreck::OnClawRegrowthStarted(engine::ParticleSystem* smoke) {
    // A scene without this effect still gets the sound.
    if (smoke) smoke->Play(true);
    MonsterMoves::Sound(clawRestoredClip, 1.0f, 0, 1.0f);
}

void AngryAlienWreck::OnRightHandTossed() {
    // The last argument is the side, false for right and true for left. The old state goes in too,
    // so a second loss can build on the first.
    integrityState = MonsterHands::Tossed(integrityState, false);
}

void AngryAlienWreck::OnLeftHandTossed() {
    integrityState = MonsterHands::Tossed(integrityState, true);
}

void AngryAlienWreck::OnRightHandRestored() {
    // Reached through the claw's onReloadComplete. The next CorrectDamageType sees the new state,
    // and a strike already under way is scaled by it when it lands.
    integrityState = MonsterHands::Restored(integrityState, false);
}

void AngryAlienWreck::OnLeftHandRestored() {
    integrityState = MonsterHands::Restored(integrityState, true);
}

}  // namespace game
