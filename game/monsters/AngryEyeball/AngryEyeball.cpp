/*
 * Runs an enemy whose remaining eyes decide whether its laser can be used and how hard it hits.
 * Attack picks a kind; Strike starts the motion, sound, aura and strike timer; StrikeItself later
 * deals the damage if attackStarted still stands. That flag links the strike, its sound and a
 * cancel, so clearing it silences both. Body moves share one tween, and the beams run on a second
 * that can outlast the hit, which is why cancelling has to finish it separately.
 */
#include "game/monsters/AngryEyeball/AngryEyeball.h"

#include "engine/animation/Animator.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/resources/Prefabs.h"
#include "engine/time/Time.h"
#include "game/battle/MainCamera.h"
#include "game/battle/ObservableParent.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EyeballCovidMask.h"
#include "game/enemies/EyeballEye.h"
#include "game/enemies/SceneFields.h"
#include "game/monsters/EyeLaserBeam.h"
#include "game/monsters/MonsterKit.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"AngryEyeball", engine::Prefabs::AddAs<AngryEyeball>};
}  // namespace

// ---------------------------------------------------------------- scene data

const SceneFields<Enemy>* AngryEyeball::Fields() const {
    // Built on the first call and shared by all instances, since it holds member pointers and not
    // values. The returned pointer stays valid until the program ends.
    static const SceneFields<Enemy> fields = SceneFields<Enemy>::Of(SceneFields<AngryEyeball>{
        .sounds = {{"tease", &AngryEyeball::teaseClip},
                   {"vzhooh", &AngryEyeball::vzhoohClip},
                   {"laserShot", &AngryEyeball::laserShotSound}},
        .poses = {{"posArrive", &AngryEyeball::posArrive},
                  {"posPunch", &AngryEyeball::posPunch},
                  {"posDodge", &AngryEyeball::posDodge},
                  {"rotDodge", &AngryEyeball::rotDodge},
                  {"posFire", &AngryEyeball::posFire}},
        .curves = {{"curveArrive", &AngryEyeball::curveArrive},
                   {"curvePunch", &AngryEyeball::curvePunch},
                   {"curveDodge", &AngryEyeball::curveDodge},
                   {"fireCurve", &AngryEyeball::fireCurve},
                   {"beamRotCurve", &AngryEyeball::beamRotCurve},
                   {"beamScaleCurve", &AngryEyeball::beamScaleCurve},
                   {"laserDamageMultiplierCurve", &AngryEyeball::laserDamageMultiplierCurve}},
        .gradients = {{"defaultBeamColorGradient", &AngryEyeball::defaultBeamColorGradient}},
    });
    return &fields;
}

void AngryEyeball::Play(const engine::AudioClipRef& clip, float vol, uint8_t source, float pitch) {
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(clip, vol, source, pitch);
}

float AngryEyeball::laserDamageMultiplier() const {
    const size_t n = bodyParts.size();
    // Avoids a division by zero when there are no body parts. Otherwise the curve is read at the
    // share of eyes left, so 3 of 4 reads it at 0.75.
    if (n == 0) return laserDamageMultiplierCurve.Evaluate(0.0f);
    return laserDamageMultiplierCurve.Evaluate(static_cast<float>(eyesCountRemain) / static_cast<float>(n));
}

// ---------------------------------------------------------------- lifecycle

void AngryEyeball::Init() {
    Enemy::Init();
    MonsterKit::ReadConditions(animator.Get(),
                               {&dodgeCondition, &attackLightCondition, &attackHardCondition, &damagedCondition,
                                &knockoutCondition, &teaseCondition, &stunnedCondition, &fireCondition},
                               "AngryEyeball");
    reactions = {.knockOut = knockoutCondition,
                 .stun = damagedCondition,
                 .stunHeld = stunnedCondition,
                 .tease = teaseCondition};
    punchedRestrictTime = 0.5f;
    dmgSoundKnockOut = {0.5f, 2, 2.0f};
    dmgSoundPunch = {0.5f, 2, 2.5f};
    dmgSoundShot = {0.5f, 2, 2.5f};
    // Move hands these to the tween as raw pointers, so each must outlive any move that uses it.
    easingArrive = std::make_unique<Easing::Curve>(curveArrive);
    easingPunch = std::make_unique<Easing::Curve>(curvePunch);
    easingDodge = std::make_unique<Easing::Curve>(curveDodge);
    easingFire = std::make_unique<Easing::Curve>(fireCurve);
    body = MonsterKit::MovedBody(*this);
    tweenTranslate = TweenValue(1.0f, [this](float t) { MoveStep(t); });
    // With correction on, the pose at the start of the move is kept here, and MoveStep fades it
    // out as the move goes on.
    tweenTranslate.onStart = [this] {
        if (!needCorrection || !body) return;
        posCorrection = body->localPosition;
        rotCorrection = Tween::SimplifyEulerAngles(body->LocalEulerAngles());
    };
    if (covidMask) covidMask->Init(getHealthTotal(), nullptr, nullptr);
    // One beam per body part, in their order; a part that is no eye, or an eye without a
    // beam, leaves an empty place.
    laserBeams.clear();
    for (const engine::Ref<EnemyModule>& part : bodyParts) {
        auto* eye = dynamic_cast<EyeballEye*>(part.Get());
        EyeLaserBeam* beam = eye ? eye->laserBeam.Get() : nullptr;
        laserBeams.emplace_back(beam);
        if (beam) beam->Init(beamRotCurve, beamScaleCurve);
    }
    tweenLaserShot = TweenValue(LASER_SHOT_TIME, [this](float v) { LaserStep(v); });
    tweenLaserShot.lateUpdate = true;
    // Completion and break both lead to LaserEnd, so the beams are hidden however the shot ends.
    tweenLaserShot.onStart = [this] { LaserStart(); };
    tweenLaserShot.onComplete = [this] { LaserEnd(); };
    tweenLaserShot.onBreak = [this] { LaserEnd(); };
    tweenLaserShot.tweenEvents.emplace_back(
        [this] {
            for (const engine::Ref<EyeLaserBeam>& beam : laserBeams)
                if (beam) beam->Detach();
        },
        LASER_DETACH);
    Disable();
}

void AngryEyeball::Prepare(bool alteredArg, int level, MissionHardType missionHardType, uint8_t isWeaken,
                           bool isCoreBoostedArg) {
    // The check below reads the member altered, not the argument alteredArg, so the base call has
    // to come first.
    Enemy::Prepare(alteredArg, level, missionHardType, isWeaken, isCoreBoostedArg);
    // The mask is never the boosted part.
    if (altered && covidMask) covidMask->Prepare(getHealthTotal(), isWeaken == 1, false);
    // The count must be refilled for each fight. A count left at zero would keep allowWeapon
    // false, and a partial one would weaken the laser.
    eyesCountRemain = static_cast<int>(bodyParts.size());
}

void AngryEyeball::Disable() {
    Enemy::Disable();
    if (covidMask) covidMask->Disable();
}

void AngryEyeball::Arrive() {
    Enemy::Arrive();
    StartRoutine(TeseSoundCoroutine());
    // Correction is off so that the start position stays a fixed base: from a height of 12, an
    // offset of -12 ends at 0. The body must be placed before Move, which reads its position as
    // the start.
    needCorrection = false;
    if (body) {
        body->SetLocalEulerAngles({});
        body->localPosition = posArrive;
    }
    Move(-posArrive, {}, 1.0f, easingArrive.get());
}

engine::Routine AngryEyeball::ArriveCoroutine() {
    co_await engine::WaitSeconds{landingTime - 0.3f};
    if (MainCamera* camera = MainCamera::inst.Get()) camera->EnableShaking(0.5f, true, -1.0f);
    Play(vzhoohClip, 1.0f, 0, 1.0f);
}

engine::Routine AngryEyeball::TeseSoundCoroutine() {
    co_await engine::WaitSeconds{1.4833333f};
    Play(teaseClip, 1.0f, 2, 3.5f);
}

// ---------------------------------------------------------------- moves

void AngryEyeball::Move(engine::Vector3 posOffset, engine::Vector3 rotOffset, float time, const Easing* easing) {
    // The start pose is read afresh, so a move that interrupts another sets out from where the
    // body is now. The easing is only borrowed, not owned.
    posFrom = body ? body->localPosition : engine::Vector3{};
    rotFrom = body ? Tween::SimplifyEulerAngles(body->LocalEulerAngles()) : engine::Vector3{};
    posDiff = posOffset;
    rotDiff = rotOffset;
    tweenTranslate.Break();
    tweenTranslate.SetTime(time);
    tweenTranslate.easing = easing;
    tweenTranslate.Start();
}

void AngryEyeball::MoveStep(float t) {
    if (!body) return;
    // With correction the captured pose fades as the offset grows, so the move ends at the offset
    // itself. From x = 1 with an offset of 2, t = 0.5 gives 0.5 + 1 = 1.5 and t = 1 gives 2.
    // Without correction the offset is added to the start, and the same move would end at 3.
    if (needCorrection) {
        posFrom = posCorrection * (1.0f - t);
        rotFrom = rotCorrection * (1.0f - t);
    }
    body->localPosition = posFrom + posDiff * t;
    body->SetLocalEulerAngles(rotFrom + rotDiff * t);
}

// ---------------------------------------------------------------- the laser shot

void AngryEyeball::LaserStart() {
    // Beam i belongs to body part i, which is why Init keeps empty places in the list. A part
    // already knocked off gets no beam.
    for (size_t i = 0; i < laserBeams.size() && i < bodyParts.size(); ++i)
        if (EyeLaserBeam* beam = laserBeams[i].Get(); beam && bodyParts[i] && !bodyParts[i]->tossed)
            beam->Enable();
}

void AngryEyeball::LaserStep(float v) {
    if (laserBeamMaterial) laserBeamMaterial->SetColor("_Color", defaultBeamColorGradient.Evaluate(v));
    for (const engine::Ref<EyeLaserBeam>& beam : laserBeams)
        if (beam && beam->active) beam->OnUpdate(v);
}

void AngryEyeball::LaserEnd() {
    // This can run twice for one shot, since FinishLaserShot calls it and the tween's break
    // handler is bound to it too. Disabling a beam that is already off must therefore stay
    // harmless.
    for (const engine::Ref<EyeLaserBeam>& beam : laserBeams)
        if (beam) beam->Disable();
}

void AngryEyeball::FinishLaserShot() {
    if (!tweenLaserShot.IsActive()) return;
    // Brings the colour and the active beams to their final state before they are hidden, so a
    // shot cut short ends like a complete one.
    LaserStep(1.0f);
    LaserEnd();
    tweenLaserShot.Break();
}

// ---------------------------------------------------------------- attacks

void AngryEyeball::Attack() {
    // allowWeapon is false once no eye is left, and that is how the roll learns that the laser is
    // out.
    Strike(MonsterKit::RollAttack(*this, allowWeapon(), false));
}

void AngryEyeball::Strike(DamageType type) {
    // Any other kind becomes SIMPLE, so the code below and StrikeItself deal with just three
    // kinds.
    if (type != DamageType::HARD && type != DamageType::PROJECTILE) type = DamageType::SIMPLE;
    int condition = attackLightCondition;
    switch (type) {
        case DamageType::HARD:
            condition = attackHardCondition;
            attackTime = hardAttackTime;
            attackBreakTimeGap = 0.52f;
            break;
        case DamageType::PROJECTILE:
            condition = fireCondition;
            attackTime = laserAttackTime;
            attackBreakTimeGap = 0.52f;
            // Nothing here clears the flag again until the next Arrive, so light blows after a
            // laser shot, a dodge or a hit also blend toward their offset.
            needCorrection = true;
            Move(posFire, {}, 2.1666667f, easingFire.get());
            // A shot still showing is broken off first. The new one lasts 1.83 s while the hit
            // comes at 1.33 s, so the beams stay about half a second after the damage.
            tweenLaserShot.Break();
            tweenLaserShot.Start();
            break;
        default:
            attackTime = lightAttackTime;
            attackBreakTimeGap = 0.65f;
            Move(posPunch, {}, 1.5f, easingPunch.get());
            break;
    }
    // The routine may start before attackStarted is set because it reads the flag only after its
    // wait.
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(AttackSoundCoroutine(type));
    Animate(condition);
    attackStarted = true;
    attackStartTime = engine::Time::RealtimeSinceStartup();
    // Light blows have no aura. The last argument tells the hard aura from the laser one, and
    // StrikeItself passes the same value when it turns the aura off.
    if (type != DamageType::SIMPLE)
        if (EnemyController* director = EnemyController::inst.Get())
            director->PlayChargeAura(true, auraBoneTransform.Get(), auraTransformValues, type == DamageType::HARD);
    damageTypeToStrike = type;
    tweenStrikeItself.SetTime(attackTime);
    tweenStrikeItself.Start();
}

engine::Routine AngryEyeball::AttackSoundCoroutine(DamageType type) {
    const bool laser = type == DamageType::PROJECTILE;
    // The laser sound leads its hit by 0.1 s, at about 1.23 s of 1.33 s. The other two waits are
    // fixed, so they need care if the attack times change.
    co_await engine::WaitSeconds{laser ? laserAttackTime - 0.1f : (type == DamageType::HARD ? 0.75f : 0.667f)};
    if (!attackStarted) co_return;  // a cancelled attack falls silent
    if (laser)
        Play(laserShotSound, 1.75f, 1, 2.0f);
    else
        Play(vzhoohClip, 1.0f, 0, 1.0f);
}

void AngryEyeball::StrikeItself() {
    // A cancelled attack has cleared the flag, so a late call does nothing. Clearing it on the
    // next line also keeps one attack from landing twice.
    if (!attackStarted) return;
    attackStarted = false;
    float pause = 1.25f;
    EnemyController* director = EnemyController::inst.Get();
    switch (damageTypeToStrike) {
        case DamageType::HARD:
            InflictDamageToThePlayer(altered ? 0.22f : 0.2f, DamageType::HARD, 0.3f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, true);
            pause = 1.5f;
            break;
        // The multiplier is read now and not when the attack began, so eyes lost during the charge
        // weaken the hit. A curve value of 0.5 gives the altered variant 0.5 * 0.44 = 0.22.
        case DamageType::PROJECTILE:
            // The share of eyes at the hit.
            InflictDamageToThePlayer(laserDamageMultiplier() * (altered ? 0.44f : 0.41f), DamageType::PROJECTILE,
                                     0.2f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, false);
            pause = 1.86f;
            break;
        default:
            InflictDamageToThePlayer(altered ? 0.17f : 0.16f, DamageType::SIMPLE, 0.3f);
            break;
    }
    // A boss waits less between attacks: 1.25 becomes 0.75 and 1.5 becomes 0.9.
    if (bossEnemy) pause *= 0.6f;
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(UnrestrictActionsOnAttackCoroutine(pause));
}

void AngryEyeball::CheckPunchCancel(bool anyway) {
    // The flag is saved because the base call may clear it, and that change shows that an attack
    // was really cancelled. A forced cancel finishes the beams even when the damage has already
    // landed.
    const bool wasAttacking = attackStarted;
    Enemy::CheckPunchCancel(anyway);
    if (anyway || (wasAttacking && !attackStarted)) FinishLaserShot();
}

// ---------------------------------------------------------------- the player's hits

float AngryEyeball::GetCorrectedDamage(float damage, bool projectile, float crit, uint8_t& dmgType) {
    // The result is kept because OnHitTaken passes it to the mask in place of its own argument, so
    // this must run first for the same hit.
    correctedDamage = Enemy::GetCorrectedDamage(damage, projectile, crit, dmgType);
    return correctedDamage;
}

void AngryEyeball::OnPartKnockedOffByHit() {
    // A lost eye ends no block and cancels nothing, unless it was the last during a shot.
    --eyesCountRemain;
    // With four eyes, losing three leaves the shot running, only weaker; the fourth ends it. The
    // shot is finished first, so the forced cancel finds no active laser tween.
    if (eyesCountRemain <= 0 && tweenLaserShot.IsActive()) {
        FinishLaserShot();
        CheckPunchCancel(true);
    }
}

void AngryEyeball::OnHitTaken(float /*damageAsPassed*/) {
    // The mask's own code counts toward nothing.
    if (altered && covidMask) covidMask->HitHighlighted(correctedDamage);
}

void AngryEyeball::AnimatePunched() {
    Animate(damagedCondition);
}

void AngryEyeball::AfterHitReaction() {
    // Zero offsets with correction on fade the current pose to the rest point. With correction off
    // the same move would leave the body where it is.
    needCorrection = true;
    Move({}, {}, 0.3f, &Easing::InOutQuad::inst);
}

void AngryEyeball::KnockOut() {
    Enemy::KnockOut();
    // Move breaks off whatever move was running, so a monster knocked out in mid-lunge still
    // settles at the rest point.
    needCorrection = true;
    Move({}, {}, 0.3f, &Easing::InOutQuad::inst);
}

engine::Routine AngryEyeball::KnockOutCoroutine() {
    co_await engine::WaitSeconds{knockOutTime};
}

bool AngryEyeball::StartBlocking() {
    Animate(dodgeCondition);
    const ObservableParent* aim = ObservableParent::inst.Get();
    // Position and tilt are mirrored together: facing left keeps the offsets, and facing right, or
    // having no ObservableParent, negates them, so 2 and 30 become -2 and -30.
    const float side = aim && aim->isFacedToLeft() ? 1.0f : -1.0f;
    needCorrection = true;
    Move(posDodge * side, rotDodge * side, 1.0f, easingDodge.get());
    Play(vzhoohClip, 0.9f, 1, 1.1f);
    return true;
}

engine::Routine AngryEyeball::TeaseSoundCoroutine() {
    co_await engine::WaitSeconds{0.2f};
    Play(teaseClip, 1.0f, 2, 3.5f);
}

}  // namespace game
