/*
 * Runs a floating wizard that slashes, throws a projectile or fires beams from a main eye and
 * several floating ones. Attack picks a general damage type, ConvertDamageType turns it into one
 * of the three kinds, Strike starts that kind, and StrikeItself lands the slash or launches the
 * projectile or main beam. Damage from shots and beams arrives later, through callbacks handed out
 * in Init. attackStarted is raised by Strike and lowered by StrikeItself, which does nothing
 * without it. The floating eyes are readied in Strike and are not stopped when the wizard's own
 * attack is cancelled; losing the body part that carries an eye is reported to that eye.
 */
#include "game/monsters/AngryEyeWizard/AngryEyeWizard.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/time/Time.h"
#include "game/battle/BlessRays.h"
#include "game/battle/KnockedOutEffect.h"
#include "game/battle/MainCamera.h"
#include "game/monsters/MonsterMoves.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyProjectile.h"
#include "game/enemies/SceneFields.h"
#include "game/monsters/AngryEyeWizard/WizardEye.h"
#include "game/monsters/MonsterKit.h"

namespace game {

using Kind = AngryEyeWizard::EnemyEyeWizardDamageType;

namespace {
const engine::Prefabs::Kind kKind{"AngryEyeWizard", engine::Prefabs::AddAs<AngryEyeWizard>};
}  // namespace

// ---------------------------------------------------------------- scene data

const SceneFields<Enemy>* AngryEyeWizard::Fields() const {
    // One table for the whole class, built on the first call; member pointers let it serve each
    // wizard.
    static const SceneFields<Enemy> fields = SceneFields<Enemy>::Of(SceneFields<AngryEyeWizard>{
        .sounds = {{"tease", &AngryEyeWizard::teaseClip}},
        .poses = {{"posStd", &AngryEyeWizard::posStd},
                  {"posArrive", &AngryEyeWizard::posArrive},
                  {"posAttackSlash", &AngryEyeWizard::posAttackSlash},
                  {"posAttackProjectile", &AngryEyeWizard::posAttackProjectile},
                  {"posAttackEyeBeam", &AngryEyeWizard::posAttackEyeBeam},
                  {"posDodge", &AngryEyeWizard::posDodge}},
        .curves = {{"curveArrive", &AngryEyeWizard::curveArrive},
                   {"curveAttackSlash", &AngryEyeWizard::curveAttackSlash},
                   {"curveAttackProjectile", &AngryEyeWizard::curveAttackProjectile},
                   {"curveAttackEyeBeam", &AngryEyeWizard::curveAttackEyeBeam},
                   {"curveDodge", &AngryEyeWizard::curveDodge},
                   {"curveKnockout", &AngryEyeWizard::curveKnockout},
                   {"curveDamaged", &AngryEyeWizard::curveDamaged}},
        .effects = {{"eyeChargeFX", &AngryEyeWizard::eyeChargeFX}},
    });
    return &fields;
}

// Shared by the arrival and the tease routines, so both sound alike. Without a sound player it
// does nothing.
void AngryEyeWizard::PlayTease() {
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(teaseClip, 1.4f, uint8_t{0}, 1.0f);
}

// ---------------------------------------------------------------- lifecycle

void AngryEyeWizard::Init() {
    Enemy::Init();
    MonsterKit::ReadConditions(animator.Get(),
                               {&dodgeCondition, &rightCondition, &projectileCondition, &eyeAttackCondition,
                                &punchCondition, &damageCondition, &knockoutCondition, &teaseCondition},
                               "AngryEyeWizard");
    // Needs the condition values, so it must come after ReadConditions, which is given the
    // addresses of those fields.
    reactions = {.knockOut = knockoutCondition, .knockOutStars = true, .stun = damageCondition, .tease = teaseCondition};
    punchedRestrictTime = 0.85f;
    dmgSoundKnockOut = {2.0f, 2, 0.8f};
    dmgSoundPunch = {1.7f, 2, 1.0f};
    dmgSoundShot = {1.0f, 2, 1.0f};
    // The total is split between the floating eyes and the main beam, hence the + 1: with four
    // eyes each beam deals a fifth. The share is fixed here and counts empty slots as well, so a
    // missing or lost eye lowers the total and the others don't make up for it.
    eyeAttackDamagePartial = eyeAttackDamageTotal / static_cast<float>(eyes.size() + 1);
    easingArrive = std::make_unique<Easing::Curve>(curveArrive);
    easingAttackSlash = std::make_unique<Easing::Curve>(curveAttackSlash);
    easingAttackProjectile = std::make_unique<Easing::Curve>(curveAttackProjectile);
    easingAttackEyeBeam = std::make_unique<Easing::Curve>(curveAttackEyeBeam);
    easingDodge = std::make_unique<Easing::Curve>(curveDodge);
    easingKnockout = std::make_unique<Easing::Curve>(curveKnockout);
    easingDamaged = std::make_unique<Easing::Curve>(curveDamaged);
    // The parent of the rotator is moved while the rotator itself spins in a stun, so the two
    // motions don't disturb each other.
    engine::Transform* body = rotatorTransform ? rotatorTransform->Parent() : MonsterKit::MovedBody(*this);
    translate.Init(body, body);
    // The floating eyes and the main beam use the same damage callback, so each beam that reports
    // a hit costs the player one share. The eyes also get eyeAttackStartTime, because they are
    // readied at the start of the attack and not by StrikeItself.
    for (const engine::Ref<WizardEye>& eye : eyes)
        if (eye) eye->Init([this] { InflictDamageByEyeBeam(); }, 0.25f, eyeAttackStartTime);
    stunSpin.Init(rotatorTransform.Get(), stunnedTime, &curveDodge);
    // The damage is dealt from this callback and not at launch.
    if (projectile)
        projectile->Init([this] { InflictDamageToThePlayer(projectileDamage, DamageType::PROJECTILE, 0.2f); }, 0.3f);
    if (eyeBeam) eyeBeam->Init([this] { InflictDamageByEyeBeam(); }, 0.25f);
    Disable();
}

void AngryEyeWizard::Prepare(bool alteredArg, int level, MissionHardType missionHardType, uint8_t isWeaken,
                             bool isCoreBoostedArg) {
    Enemy::Prepare(alteredArg, level, missionHardType, isWeaken, isCoreBoostedArg);
    // The eyes are separate objects with their own state, so they have to be prepared for each
    // fight along with the wizard.
    for (const engine::Ref<WizardEye>& eye : eyes)
        if (eye) eye->Prepare();
}

void AngryEyeWizard::Disable() {
    Enemy::Disable();
    for (const engine::Ref<WizardEye>& eye : eyes)
        if (eye) eye->Disable();
    // The stars are shared between enemies, so they are stopped only if this wizard is the one
    // knocked out.
    if (knockedOut)
        if (KnockedOutEffect* stars = KnockedOutEffect::inst.Get()) stars->Stop();
}

void AngryEyeWizard::Arrive() {
    Enemy::Arrive();
    StartRoutine(TeseCoroutine());
    if (translate.body) translate.body->SetLocalEulerAngles({});
    // The start point is given outright, so the body needn't be placed at posArrive beforehand.
    translate.MoveBody(posArrive, posStd, 1.0f, easingArrive.get());
    if (BlessRays* rays = BlessRays::inst.Get()) rays->Play();
}

engine::Routine AngryEyeWizard::ArriveCoroutine() {
    // The shake and the whoosh come 0.3 s ahead of landingTime, so landingTime must be larger than
    // that for the wait to mean anything.
    co_await engine::WaitSeconds{landingTime - 0.3f};
    if (MainCamera* camera = MainCamera::inst.Get()) camera->EnableShaking(0.5f, true, -1.0f);
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayWzhooh(1.0f);
}

engine::Routine AngryEyeWizard::TeseCoroutine() {
    co_await engine::WaitSeconds{1.0f};
    PlayTease();
}

// ---------------------------------------------------------------- attacks

Kind AngryEyeWizard::ConvertDamageType(DamageType type) {
    // Types other than HARD and PROJECTILE fall through to SLASH, so a caller that may hold
    // something else has to filter it first, as Strike(DamageType) does.
    if (type == DamageType::HARD) return Kind::EYE_BEAM;
    if (type == DamageType::PROJECTILE) return Kind::PROJECTILE;
    return Kind::SLASH;
}

void AngryEyeWizard::Attack() {
    const float r = MonsterKit::OpenAttack(*this);
    // The bounds count in.
    const DamageType type = attackRoll.PickFrom(
        r, false, true, std::array{DamageType::SIMPLE, DamageType::PROJECTILE, DamageType::HARD});
    // The correction works on the general type, before conversion. As each of the three types maps
    // to its own kind, avoiding a repeated type also avoids a repeated kind.
    Strike(ConvertDamageType(CorrectDamageType(type, true)));
}

// The test keeps out types such as DONT_ANIMATE, which ConvertDamageType would otherwise turn into
// a slash.
void AngryEyeWizard::Strike(DamageType damageType) {
    if (damageType == DamageType::SIMPLE || damageType == DamageType::HARD || damageType == DamageType::PROJECTILE)
        Strike(ConvertDamageType(damageType));
}

// Sets kind and attackTime before the strike tween starts, because the tween is timed by
// attackTime and StrikeItself switches on the kind. Calling it directly skips the correction made
// in Attack.
void AngryEyeWizard::Strike(Kind kind) {
    currDamageTypeToStrike = kind;
    int condition = punchCondition;
    const engine::Vector3 here = translate.body ? translate.body->localPosition : engine::Vector3{};
    switch (kind) {
        case Kind::SLASH:
            attackTime = punchAttackTime;
            translate.MoveBodyTo(posAttackSlash, 2.0833333f, easingAttackSlash.get());
            attackBreakTimeGap = 0.7f;
            if (GetGameObject().ActiveInHierarchy()) StartRoutine(AttackStabSoundCoroutine());
            break;
        case Kind::PROJECTILE:
            condition = projectileCondition;
            attackTime = projectileStartTime;
            // Here the pose is an offset added to the current position, while the slash and the
            // eye beam use theirs as a target. A body at y 1 with an offset of y 2 goes to y 3, so
            // the path depends on where the throw begins.
            translate.MoveBody(here, here + posAttackProjectile, 2.6f, easingAttackProjectile.get());
            attackBreakTimeGap = 0.7f;
            break;
        case Kind::EYE_BEAM:
            condition = eyeAttackCondition;
            attackTime = eyeAttackStartTime;
            translate.MoveBodyTo(posAttackEyeBeam, 2.5833333f, easingAttackEyeBeam.get());
            attackBreakTimeGap = 0.0f;  // a hit never cancels it
            if (eyeChargeFX) eyeChargeFX->Play();
            // Each eye gets a larger value than the one before: 0.05, 0.10, 0.15 and 0.20 for four
            // eyes, while the main beam gets 0 in StrikeItself. This keeps the beams from being
            // treated as one simultaneous shot. An empty slot still uses up its step.
            for (size_t i = 0; i < eyes.size(); ++i)
                if (eyes[i]) eyes[i]->PrepareShoot(static_cast<float>(i + 1) * 0.05f);
            break;
    }
    Animate(condition);
    attackStarted = true;
    attackStartTime = engine::Time::RealtimeSinceStartup();
    // The slash has no charge aura, and StrikeItself accordingly switches it off only for the
    // other two kinds.
    if (kind != Kind::SLASH)
        if (EnemyController* director = EnemyController::inst.Get())
            director->PlayChargeAura(true, auraBoneTransform.Get(), auraTransformValues, false);
    tweenStrikeItself.SetTime(attackTime);
    tweenStrikeItself.Start();
}

engine::Routine AngryEyeWizard::AttackStabSoundCoroutine() {
    // This delay has to stay below punchAttackTime: StrikeItself lowers attackStarted, and a swing
    // that comes later would be dropped as if cancelled.
    co_await engine::WaitSeconds{1.0833334f};
    if (!attackStarted) co_return;  // a cancelled attack falls silent
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySwing(1.0f);
}

void AngryEyeWizard::InflictDamageByEyeBeam() {
    // One share per call. The calls come from separate beams, so a player hit by only two of five
    // loses two fifths of the total.
    InflictDamageToThePlayer(eyeAttackDamagePartial, DamageType::PROJECTILE, 0.4f);
}

void AngryEyeWizard::StrikeItself() {
    if (!attackStarted) return;
    // Lowered before anything is dealt, so a repeated call for the same attack ends at the check
    // above.
    attackStarted = false;
    float pause = 1.4f;
    EnemyController* director = EnemyController::inst.Get();
    switch (currDamageTypeToStrike) {
        case Kind::SLASH:
            InflictDamageToThePlayer(stabAttackDamage, DamageType::SIMPLE, 0.2f);
            break;
        case Kind::PROJECTILE:
            if (projectile) projectile->Shoot(0.0f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, false);
            pause = 1.5f;
            break;
        case Kind::EYE_BEAM:
            // Launches the main beam alone; the floating eyes were readied in Strike and run by
            // themselves.
            if (eyeBeam) eyeBeam->Shoot(0.0f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, false);
            pause = 2.2f;
            break;
    }
    // A boss waits 60 percent of the pause: 2.2 s after the beams becomes 1.32 s, 1.5 s after the
    // projectile becomes 0.9 s.
    if (bossEnemy) pause *= 0.6f;
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(UnrestrictActionsOnAttackCoroutine(pause));
}

// ---------------------------------------------------------------- the player's hits

void AngryEyeWizard::OnBodyPartTossed(int index) {
    // Parts 1 to 4 carry the floating eyes 0 to 3.
    const int eye = index - 1;
    // Part 0 gives -1 and is rejected, as are parts beyond the last eye. The sign is tested before
    // the cast to size_t, where -1 would become a huge index.
    if (eye >= 0 && eye < static_cast<int>(eyes.size()) && eyes[static_cast<size_t>(eye)])
        eyes[static_cast<size_t>(eye)]->OnTossed();
}

void AngryEyeWizard::OnPartKnockedOffByHit() {
    // Its own shot is cancelled; eyes that already aim are not.
    CheckPunchCancel(true);
}

void AngryEyeWizard::AnimatePunched() {
    Animate(damageCondition);
    stunSpin.TurnBackIfRunning();
}

void AngryEyeWizard::AfterHitReaction() {
    // Takes the body back to its standing point in 0.4 s, wherever the hit caught it.
    translate.MoveTo(posStd, {}, 0.4f, easingDamaged.get());
}

void AngryEyeWizard::AnimateRight(bool right) {
    if (animator) animator->SetBool(rightCondition, right);
}

void AngryEyeWizard::KnockOut() {
    Enemy::KnockOut();
    translate.MoveTo(posKnockout, {}, 0.4f, easingKnockout.get());
    stunSpin.TurnBackIfRunning();
    // Part 0 stays on; the rest are thrown off unless they are already gone.
    for (size_t i = 1; i < bodyParts.size(); ++i)
        if (EnemyModule* part = bodyParts[i].Get(); part && !part->tossed) part->TossAway(false);
    // Reaches each eye, including one whose part came off earlier in the fight, so OnTossed must
    // cope with being called again.
    for (const engine::Ref<WizardEye>& eye : eyes)
        if (eye) eye->OnTossed();
}

engine::Routine AngryEyeWizard::KnockOutCoroutine() {
    co_await engine::WaitSeconds{knockOutTime};
}

void AngryEyeWizard::Stun() {
    Enemy::Stun();
    stunSpin.Spin();
}

bool AngryEyeWizard::StartBlocking() {
    // The side is read once and used for both the animator flag and the dodge, so the animation
    // and the movement can't disagree. The flag is set before the dodge begins, so the animation
    // starts with the right side already chosen.
    const bool aimFacesLeft = MonsterMoves::AimFacesLeft();
    AnimateRight(aimFacesLeft);
    MonsterMoves::DodgeFromAim(*this, translate, dodgeCondition, posDodge, easingDodge.get(), aimFacesLeft);
    return true;
}

engine::Routine AngryEyeWizard::TeaseSoundCoroutine() {
    co_await engine::WaitSeconds{0.1f};
    PlayTease();
}

}  // namespace game
