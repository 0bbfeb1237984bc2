/*
 * Runs a ghost that slashes, spins and, when it has its weapon, throws a projectile. Attack picks
 * a type, Strike starts the clip, timer and any body move, and StrikeItself deals slash and spin
 * damage itself but only releases the projectile, whose damage comes from the callback set up in
 * Init. A single stun tween does two jobs, spinning the pivot and easing it back to rest, and
 * stunnedModeOn says which one is running. That flag therefore has to be set before the tween is
 * started.
 */
#include "game/monsters/AngryGhost/AngryGhost.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/KnockedOutEffect.h"
#include "game/battle/MainCamera.h"
#include "game/monsters/MonsterMoves.h"
#include "game/battle/WhiteScreenLightning.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyProjectile.h"
#include "game/enemies/SceneFields.h"
#include "game/monsters/MonsterKit.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"AngryGhost", engine::Prefabs::AddAs<AngryGhost>};
constexpr float kProjectileFlyTime = 0.25f;
constexpr float kSpinRestTime = 0.5f;
}  // namespace

// ---------------------------------------------------------------- lifecycle

void AngryGhost::Init() {
    Enemy::Init();
    MonsterKit::ReadConditions(animator.Get(),
                               {&dodgeCondition, &projectileCondition, &spinCondition, &slashCondition,
                                &leftCondition, &damageCondition, &dieCondition, &teaseCondition},
                               "AngryGhost");
    // No held stun condition is given, as this animator list has none. The spinning pivot shows
    // how long the stun lasts.
    reactions = {.knockOut = dieCondition, .stun = damageCondition, .tease = teaseCondition};
    punchedRestrictTime = 0.6f;
    dmgSoundKnockOut = {2.0f, 2, 0.5f};
    dmgSoundPunch = {1.7f, 2, 0.65f};
    dmgSoundShot = {1.0f, 2, 0.65f};
    easingArrive = std::make_unique<Easing::Curve>(curveArrive);
    easingProjectile = std::make_unique<Easing::Curve>(curveProjectile);
    easingSlash = std::make_unique<Easing::Curve>(curveSlash);
    easingDodge = std::make_unique<Easing::Curve>(curveDodge);
    easingKnockout = std::make_unique<Easing::Curve>(curveKnockout);
    easingDamaged = std::make_unique<Easing::Curve>(curveDamaged);
    engine::Transform* body = MonsterKit::MovedBody(*this);
    translate.Init(body, body);

    tweenStunnedRot = TweenValue(stunnedTime, [this](float v) { StunnedRotStep(v); });
    tweenStunnedRot.lateUpdate = true;  // over the frame's animation
    tweenStunnedRot.onStart = [this] {
        // A return to rest needs the angle the spin was cut off at, and it is read here, just as
        // the return starts. A fresh stun skips this because its steps work from v alone.
        if (!stunnedModeOn && rotatorTransform) stunnedRotFrom = Tween::GetRotation(*rotatorTransform);
    };
    // No clip poses the pivot, so a spin that runs its course leaves it upright, not swayed.
    tweenStunnedRot.onComplete = [this] {
        // Only a full spin needs this. A return to rest has already reached zero on its last step.
        if (stunnedModeOn && rotatorTransform) rotatorTransform->SetLocalEulerAngles({});
        stunnedModeOn = false;
    };

    std::vector<EnemyProjectile*> found;
    GetComponentsInChildren(found, true);
    // The first projectile found is the one used. With none the pointer stays null, which Init and
    // StrikeItself both check.
    projectile = found.empty() ? nullptr : found.front();
    // The callback captures the ghost, not the number, so projectileDamage is read when the shot
    // lands.
    if (projectile)
        projectile->Init([this] { InflictDamageToThePlayer(projectileDamage, DamageType::PROJECTILE, 0.2f); },
                         kProjectileFlyTime);
    Disable();
}

void AngryGhost::Prepare(bool alteredArg, int level, MissionHardType missionHardType, uint8_t isWeaken,
                         bool isCoreBoostedArg) {
    Enemy::Prepare(alteredArg, level, missionHardType, isWeaken, isCoreBoostedArg);
    // The smoke stays off from here until Arrive starts it.
    PlaySmokes(false);
}

void AngryGhost::Disable() {
    Enemy::Disable();
    PlaySmokes(false);
    if (knockedOut)
        if (KnockedOutEffect* stars = KnockedOutEffect::inst.Get()) stars->Stop();
}

void AngryGhost::PlaySmokes(bool play) {
    for (const engine::Ref<engine::ParticleSystem>& smoke : smokesFX) {
        // Empty slots in the scene's list are skipped, so one missing effect does not stop the
        // others from switching.
        if (!smoke) continue;
        if (play)
            smoke->Play();
        else
            smoke->Stop();
    }
}

void AngryGhost::Arrive() {
    Enemy::Arrive();
    PlaySmokes(true);
    StartRoutine(TeseSoundCoroutine());
    // The arrival move is given positions only, so a turn left by an earlier move would otherwise
    // stay through the entrance.
    if (translate.body) translate.body->SetLocalEulerAngles({});
    translate.MoveBody(posArrive, posStd, 1.0f, easingArrive.get());
}

engine::Routine AngryGhost::ArriveCoroutine() {
    co_await engine::WaitSeconds{std::max(0.0f, landingTime - 0.3f)};
    if (MainCamera* camera = MainCamera::inst.Get()) camera->EnableShaking(0.5f, true, -1.0f);
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayWzhooh(1.0f);
}

engine::Routine AngryGhost::TeseSoundCoroutine() {
    co_await engine::WaitSeconds{1.0f};
    // The flash and the voice go together, one second after Arrive starts this routine.
    if (WhiteScreenLightning* flash = WhiteScreenLightning::inst.Get()) flash->PlayEffect(1.0f);
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(teaseClip, 1.0f, uint8_t{0}, 1.0f);
}

const SceneFields<Enemy>* AngryGhost::Fields() const {
    // Poses are not in this table, so scene data cannot set them through it; only the curves that
    // shape the moves can be set.
    static const SceneFields<Enemy> fields = SceneFields<Enemy>::Of(SceneFields<AngryGhost>{
        .sounds = {{"tease", &AngryGhost::teaseClip}},
        .curves = {{"curveArrive", &AngryGhost::curveArrive},
                   {"curveProjectile", &AngryGhost::curveProjectile},
                   {"curveSlash", &AngryGhost::curveSlash},
                   {"curveDodge", &AngryGhost::curveDodge},
                   {"curveKnockout", &AngryGhost::curveKnockout},
                   {"curveDamaged", &AngryGhost::curveDamaged}},
        .effectLists = {{"smokesFX", &AngryGhost::smokesFX}},
        .bones = {{"rotatorTransform", &AngryGhost::rotatorTransform}},
    });
    return &fields;
}

// ---------------------------------------------------------------- attacks

void AngryGhost::Attack() {
    const float r = MonsterKit::OpenAttack(*this);
    // Read once, so the pick below and CorrectDamageType work from the same answer. Without the
    // weapon PROJECTILE is left out of the list altogether.
    const bool weapon = useWeapon();
    // With the weapon the bounds count in, without it they do not.
    const DamageType type =
        weapon ? attackRoll.PickFrom(r, false, true,
                                     std::array{DamageType::SIMPLE, DamageType::PROJECTILE, DamageType::HARD})
               : attackRoll.PickFrom(r, true, false, std::array{DamageType::SIMPLE, DamageType::HARD});
    Strike(CorrectDamageType(type, weapon));
}

void AngryGhost::Strike(DamageType type) {
    // After this line only three types exist, so the default branches here and in StrikeItself
    // mean a slash.
    if (type != DamageType::HARD && type != DamageType::PROJECTILE) type = DamageType::SIMPLE;
    int condition = slashCondition;
    switch (type) {
        case DamageType::HARD:
            condition = spinCondition;
            attackTime = spinAttackTime;  // struck from wherever it stands, a dodge's side too
            break;
        case DamageType::PROJECTILE:
            condition = projectileCondition;
            // For a throw this is the moment of release, not of the hit. The damage follows after
            // the projectile's flight, set to kProjectileFlyTime.
            attackTime = projectileStartTime;
            translate.MoveBodyTo(posProjectile, 2.2f, easingProjectile.get());
            break;
        default:
            // The slash side is random each time. StartBlocking writes the same flag for its
            // dodge, so it has to be set anew here.
            if (animator) animator->SetBool(leftCondition, Tween::RandomBoolean());
            attackTime = slashAttackTime;
            translate.MoveBodyTo(posSlash, 2.0f, easingSlash.get());
            break;
    }
    // A throw starts no swing sound, and the routine relies on this: it treats whatever is not a
    // slash as a spin.
    if (type != DamageType::PROJECTILE && GetGameObject().ActiveInHierarchy())
        StartRoutine(AttackSoundCoroutine(type));
    Animate(condition);
    attackStarted = true;
    attackStartTime = engine::Time::RealtimeSinceStartup();
    attackBreakTimeGap = type == DamageType::SIMPLE ? 0.7f : 0.56f;
    if (type != DamageType::SIMPLE)
        if (EnemyController* director = EnemyController::inst.Get())
            director->PlayChargeAura(true, auraBoneTransform.Get(), auraTransformValues,
                                     type == DamageType::HARD);
    damageTypeToStrike = type;
    tweenStrikeItself.SetTime(attackTime);
    tweenStrikeItself.Start();
}

engine::Routine AngryGhost::AttackSoundCoroutine(DamageType type) {
    const bool slash = type == DamageType::SIMPLE;
    // A slash is heard after 1 s and a spin after 80/60, about 1.33 s. These waits are separate
    // from slashAttackTime and spinAttackTime and must be retimed with them.
    co_await engine::WaitSeconds{slash ? 1.0f : 80.0f / 60.0f};
    if (!attackStarted) co_return;  // a cancelled attack falls silent
    SoundPlayer* sound = SoundPlayer::inst;
    if (!sound) co_return;
    if (slash)
        sound->PlaySwing(1.0f);
    else
        sound->PlaySwing(1.1f, 0.8f);
}

void AngryGhost::StrikeItself() {
    if (!attackStarted) return;
    // Cleared before the switch, so a repeated call does nothing. A released projectile no longer
    // depends on this flag, as its damage comes through its own callback.
    attackStarted = false;
    float pause = 0.0f;
    EnemyController* director = EnemyController::inst.Get();
    switch (damageTypeToStrike) {
        case DamageType::HARD:
            InflictDamageToThePlayer(spinDamahe, DamageType::HARD, 0.2f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, true);
            pause = 1.5f;
            break;
        case DamageType::PROJECTILE:
            // The throw lands when the projectile arrives; a scene without one throws nothing.
            if (projectile) projectile->Shoot(0.0f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, false);
            // Counted from the release, so the projectile's flight takes up part of this pause.
            pause = 1.4f;
            break;
        default:
            InflictDamageToThePlayer(slashDamage, DamageType::SIMPLE, 0.2f);
            pause = 1.2f;
            break;
    }
    if (GetGameObject().ActiveInHierarchy())
        StartRoutine(UnrestrictActionsOnAttackCoroutine(GetCorrectDelayBetweenActions(pause)));
}

// ---------------------------------------------------------------- the player's hits

void AngryGhost::OnPartKnockedOffByHit() {
    CheckPunchCancel(true);  // it never blocks: only the attack ends
}

void AngryGhost::AnimatePunched() {
    Animate(damageCondition);
    // The pivot is eased back instead of snapped upright, while the body's own move to posStd runs
    // beside it on another transform.
    ReturnSpinToRest();
    translate.MoveTo(posStd, {}, 0.4f, easingDamaged.get());
}

void AngryGhost::KnockOut() {
    Enemy::KnockOut();
    PlaySmokes(false);
    translate.MoveTo(posKnockout, {}, 1.0f, easingKnockout.get());
    ReturnSpinToRest();
}

void AngryGhost::Stun() {
    Enemy::Stun();
    // Set before Start, because onStart and every step read it. Breaking first lets a new stun
    // take over from a spin or a return still running.
    stunnedModeOn = true;
    tweenStunnedRot.Break();
    tweenStunnedRot.SetTime(stunnedTime);
    tweenStunnedRot.Start();
}

void AngryGhost::ReturnSpinToRest() {
    // With no tween running the pivot is already at rest. A hit during a return restarts it from
    // the current angle with the full half second.
    if (!tweenStunnedRot.IsActive()) return;
    stunnedModeOn = false;
    tweenStunnedRot.Break();
    tweenStunnedRot.SetTime(kSpinRestTime);
    tweenStunnedRot.Start();
}

void AngryGhost::StunnedRotStep(float v) {
    if (!rotatorTransform) return;
    if (stunnedModeOn) {
        const float turn = Easing::OutQuad::inst.Evaluate(v);
        // The pivot makes two turns, fast at first: halfway through, the turn stands at 540
        // degrees. The sway borrows curveDodge, so editing the dodge's curve changes the stun as
        // well.
        rotatorTransform->SetLocalEulerAngles({0.0f, 720.0f * turn, 45.0f * curveDodge.Evaluate(v)});
    } else {
        // The cut-off angle shrinks to zero: a 40 degree sway is at 10 halfway, since InQuad of
        // 0.5 is 0.25, and at 0 when v reaches 1.
        rotatorTransform->SetLocalEulerAngles(stunnedRotFrom * Easing::InQuad::inst.Evaluate(1.0f - v));
    }
}

bool AngryGhost::StartBlocking() {
    // The aim is read once and given to both calls, so the side the clip shows and the side the
    // body moves to cannot disagree.
    const bool aimFacesLeft = MonsterMoves::AimFacesLeft();
    AnimateRight(aimFacesLeft);
    MonsterMoves::DodgeFromAim(*this, translate, dodgeCondition, posDodge, easingDodge.get(), aimFacesLeft);
    return true;
}

void AngryGhost::AnimateRight(bool right) {
    // The animator has only a left flag, so moving right is written as its opposite.
    if (animator) animator->SetBool(leftCondition, !right);
}

void AngryGhost::Tease() {
    Enemy::Tease();
    // The flash comes at once, while TeaseSoundCoroutine holds the voice back 0.1 s.
    if (WhiteScreenLightning* flash = WhiteScreenLightning::inst.Get()) flash->PlayEffect(1.0f);
}

engine::Routine AngryGhost::TeaseSoundCoroutine() {
    co_await engine::WaitSeconds{0.1f};
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(teaseClip, 1.0f, uint8_t{0}, 1.0f);
}

}  // namespace game
