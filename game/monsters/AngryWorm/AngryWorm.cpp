/*
 * Drives a worm through its fight, from set-up and arrival to bites, spit, dodge and knockout.
 * Attack rolls a kind and hands it to Strike, which starts the body move, the animation, the sound
 * routine and the strike timer; StrikeItself later deals the damage and starts the pause before
 * the next action. The attackStarted flag ties these together: once it is cleared, the pending
 * sounds and the damage are dropped. Apart from the attacks, Update drags the nest along under the
 * body for as long as activeOnScene is set between Prepare and Disable.
 */
#include "game/monsters/AngryWorm/AngryWorm.h"

#include "engine/animation/Animator.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/time/Time.h"
#include "game/battle/KnockedOutEffect.h"
#include "game/battle/MainCamera.h"
#include "game/core/Shaker.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/SceneFields.h"
#include "game/monsters/MonsterKit.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"AngryWorm", engine::Prefabs::AddAs<AngryWorm>};
}  // namespace

// ---------------------------------------------------------------- scene data

const SceneFields<Enemy>* AngryWorm::Fields() const {
    static const SceneFields<Enemy> fields = SceneFields<Enemy>::Of(SceneFields<AngryWorm>{
        .sounds = {{"digOut", &AngryWorm::digOutSound},
                   {"digIn", &AngryWorm::digInSound},
                   {"tease", &AngryWorm::teaseClip},
                   {"bite", &AngryWorm::biteClip},
                   {"projectile", &AngryWorm::projectileClip}},
        .soundLists = {{"dirt", &AngryWorm::dirtClips}},
        .poses = {{"posStd", &AngryWorm::posStd},
                  {"posAttack2_Light", &AngryWorm::posAttack2_Light},
                  {"rotAttack2_Light", &AngryWorm::rotAttack2_Light},
                  {"posAttack1_Strong", &AngryWorm::posAttack1_Strong},
                  {"rotAttack1_Strong", &AngryWorm::rotAttack1_Strong},
                  {"posSpit", &AngryWorm::posSpit},
                  {"rotSpit", &AngryWorm::rotSpit},
                  {"posKnockout", &AngryWorm::posKnockout}},
        .curves = {{"curveAttackLight", &AngryWorm::curveAttackLight},
                   {"curveAttackStrong", &AngryWorm::curveAttackStrong},
                   {"curveSpit", &AngryWorm::curveSpit},
                   {"curveKnockout", &AngryWorm::curveKnockout},
                   {"curveDamaged", &AngryWorm::curveDamaged}},
        .effects = {{"projectileFX", &AngryWorm::projectileFX}, {"dirtParticles", &AngryWorm::dirtParticles}},
    });
    return &fields;
}

void AngryWorm::Play(const engine::AudioClipRef& clip, float vol, uint8_t source, float pitch) {
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(clip, vol, source, pitch);
}

// The shaker, like the dirt effect and the sound player in the other helpers, may be absent; the
// fight then goes on without it.
void AngryWorm::ShakeBush(float force, float time) {
    if (nestBushShaker) nestBushShaker->Shake(force, time);
}

void AngryWorm::PlayDirt() {
    if (dirtParticles) dirtParticles->Play();
}

// ---------------------------------------------------------------- lifecycle

void AngryWorm::Init() {
    Enemy::Init();
    MonsterKit::ReadConditions(animator.Get(),
                               {&dodgeCondition, &attackLightCondition, &attackStrongCondition, &spitCondition,
                                &damagedCondition, &knockoutCondition, &teaseCondition, &stunnedCondition},
                               "AngryWorm");
    // These copy the condition values, so they must be filled after ReadConditions; before it the
    // fields still hold 0.
    reactions = {.knockOut = knockoutCondition,
                 .stun = damagedCondition,
                 .stunHeld = stunnedCondition,
                 .tease = teaseCondition};
    punchedRestrictTime = 0.6f;
    dmgSoundKnockOut = {0.7f, 2, 0.7f};
    dmgSoundPunch = {0.7f, 2, 0.9f};
    dmgSoundShot = {0.4f, 2, 0.9f};
    // The easings are built from the scene's curves and owned here. The translate moves get plain
    // pointers to them, so they have to stay alive while a move may run.
    easingAttackLight = std::make_unique<Easing::Curve>(curveAttackLight);
    easingAttackStrong = std::make_unique<Easing::Curve>(curveAttackStrong);
    easingSpit = std::make_unique<Easing::Curve>(curveSpit);
    easingKnockout = std::make_unique<Easing::Curve>(curveKnockout);
    easingDamaged = std::make_unique<Easing::Curve>(curveDamaged);
    engine::Transform* body = MonsterKit::MovedBody(*this);
    translate.Init(body, body);
    if (nestTransform) nestGO = &nestTransform->GetGameObject();
    // Comes last because it hides the nest through nestGO, which is set just above. The worm then
    // stays hidden until Prepare.
    Disable();
}

void AngryWorm::Prepare(bool alteredArg, int level, MissionHardType missionHardType, uint8_t isWeaken,
                        bool isCoreBoostedArg) {
    Enemy::Prepare(alteredArg, level, missionHardType, isWeaken, isCoreBoostedArg);
    // From here on Update moves the nest.
    activeOnScene = true;
    if (nestGO) nestGO->SetActive(true);
}

void AngryWorm::Disable() {
    Enemy::Disable();
    activeOnScene = false;
    if (nestGO) nestGO->SetActive(false);
    // The nest goes back to the worm's root, dropping the offset it gathered by following the
    // body.
    if (nestTransform) nestTransform->SetPosition(GetTransform().Position());
    if (knockedOut)
        if (KnockedOutEffect* stars = KnockedOutEffect::inst.Get()) stars->Stop();
}

void AngryWorm::Arrive() {
    Enemy::Arrive();
    StartRoutine(TeseSoundCoroutine());
    if (translate.body) {
        // The running move is broken off before the rest pose is written, or it could go on and
        // overwrite the pose.
        translate.Break();
        translate.body->localPosition = posStd;
        translate.body->SetLocalEulerAngles({});
    }
    ShakeBush(1.0f, 2.0f);
}

engine::Routine AngryWorm::ArriveCoroutine() {
    // The camera shake, dig-out sound and earth come 0.3 s ahead of the landing: with a
    // landingTime of 1 s they start at 0.7 s.
    co_await engine::WaitSeconds{landingTime - 0.3f};
    if (MainCamera* camera = MainCamera::inst.Get()) camera->EnableShaking(0.5f, true, -1.0f);
    Play(digOutSound, 1.0f, 0, 1.0f);
    PlayDirt();
}

engine::Routine AngryWorm::TeseSoundCoroutine() {
    co_await engine::WaitSeconds{1.0f};
    Play(teaseClip, 1.0f, 2, 1.2f);
}

void AngryWorm::Update() {
    if (activeOnScene) NestStep();
}

void AngryWorm::NestStep() {
    const engine::Transform* body = translate.body.Get();
    // Both are needed: the nest is what moves and the body is what it follows.
    if (!nestTransform || !body) return;
    const engine::Vector3 worm = body->Position();
    // The nest still stands where the body was at the last step, so the difference is the movement
    // since then, scaled to a turn in degrees: 0.1 along z gives 2.5. It must be read before the
    // nest is moved below, or it would come out as 0. Movement along x alone neither turns nor
    // stirs the nest.
    const float d = (worm.z - nestTransform->Position().z) * 25.0f;
    // The movement test comes first, so a still worm does not reach the 0.5 s limiter.
    if (d != 0.0f && Tween::AllowLimitedAction(lastTimeShakedOnMove, 0.5f)) {
        ShakeBush(0.3f, 2.0f);
        PlayDirt();
        // A scene without dirt sounds stirs silently.
        if (!dirtClips.empty())
            Play(dirtClips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(dirtClips.size())))], 0.8f,
                 0, 1.0f);
    }
    // Height is fixed at 0, so the nest stays at ground level while the body rises or sinks.
    nestTransform->SetPosition({worm.x, 0.0f, worm.z});
    engine::Vector3 angles = Tween::GetRotation(*nestTransform);
    angles.y += d;
    nestTransform->SetLocalEulerAngles(angles);
}

// ---------------------------------------------------------------- attacks

void AngryWorm::Attack() {
    const float r = MonsterKit::OpenAttack(*this);
    const bool weaponOn = useWeapon();
    // The spit is among the choices only while the weapon can be used; otherwise the roll is
    // between the two bites. CorrectDamageType has the last word on the kind.
    const DamageType type =
        weaponOn
            ? attackRoll.PickFrom(r, false, false,
                                  std::array{DamageType::SIMPLE, DamageType::HARD, DamageType::PROJECTILE})
            : attackRoll.PickFrom(r, true, false, std::array{DamageType::SIMPLE, DamageType::HARD});
    Strike(CorrectDamageType(type, weaponOn));
}

void AngryWorm::Strike(DamageType type) {
    // Any other type becomes the light bite, so the switch, the sound routine and StrikeItself all
    // deal with just three kinds.
    if (type != DamageType::HARD && type != DamageType::PROJECTILE) type = DamageType::SIMPLE;
    // Scales the break gap: the light bite gets 0.8, or 0.7 when altered, while the strong bite
    // and the spit get 0.64 or 0.56.
    const float g = altered ? 0.7f : 0.8f;
    int condition = attackLightCondition;
    switch (type) {
        case DamageType::HARD:
            condition = attackStrongCondition;
            attackTime = strongAttackTime;
            translate.MoveTo(posAttack1_Strong, rotAttack1_Strong, 2.3f, easingAttackStrong.get());
            attackBreakTimeGap = 0.8f * g;
            break;
        case DamageType::PROJECTILE:
            condition = spitCondition;
            attackTime = spitAttackTime;
            translate.MoveTo(posSpit, rotSpit, 2.6f, easingSpit.get());
            attackBreakTimeGap = 0.8f * g;
            break;
        default:
            attackTime = lightAttackTime;
            translate.MoveTo(posAttack2_Light, rotAttack2_Light, 2.0f, easingAttackLight.get());
            attackBreakTimeGap = g;
            break;
    }
    // Set before the sound routine starts, since that routine gives up after a wait if the flag is
    // down.
    attackStarted = true;
    attackStartTime = engine::Time::RealtimeSinceStartup();
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(AttackSoundCoroutine(type));
    Animate(condition);
    if (type != DamageType::SIMPLE)
        if (EnemyController* director = EnemyController::inst.Get())
            director->PlayChargeAura(true, auraBoneTransform.Get(), auraTransformValues, type == DamageType::HARD);
    // Stored for StrikeItself, which takes no argument and picks damage and pause from it.
    damageTypeToStrike = type;
    tweenStrikeItself.SetTime(attackTime);
    tweenStrikeItself.Start();
}

engine::Routine AngryWorm::AttackSoundCoroutine(DamageType type) {
    // A cancelled attack falls silent, its spit effect included.
    if (type == DamageType::PROJECTILE) {
        // The sound leads the spit effect by 0.481 s. With spitFireTime at 1.3 it plays at 0.819 s
        // and the effect at 1.3 s, still ahead of the strike at 1.45 s.
        co_await engine::WaitSeconds{spitFireTime - 0.481f};
        if (!attackStarted) co_return;
        Play(projectileClip, 2.0f, 0, 1.0f);
        co_await engine::WaitSeconds{0.481f};
        if (!attackStarted) co_return;
        if (projectileFX) projectileFX->Play();
        co_return;
    }
    const bool light = type == DamageType::SIMPLE;
    // Both bites sound before their damage: 0.53 s into an attack of about 1.17 s, or 0.8 s into
    // one of about 1.38 s.
    co_await engine::WaitSeconds{light ? 0.5333333f : 0.8f};
    if (!attackStarted) co_return;
    Play(biteClip, 1.0f, 1, light ? 1.6f : 1.4f);
}

void AngryWorm::StrikeItself() {
    // A cancelled attack deals no damage, and clearing the flag at once keeps a second call from
    // striking again.
    if (!attackStarted) return;
    attackStarted = false;
    float pause = 1.5f;
    EnemyController* director = EnemyController::inst.Get();
    switch (damageTypeToStrike) {
        case DamageType::HARD:
            InflictDamageToThePlayer(0.3f, DamageType::HARD, 0.2f);
            // Turns off the aura that Strike turned on, with the same last flag: true for the
            // strong bite, false for the spit.
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, true);
            pause = 1.63f;
            break;
        case DamageType::PROJECTILE:
            InflictDamageToThePlayer(0.35f, DamageType::PROJECTILE, 0.2f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, false);
            pause = 1.75f;
            break;
        default:
            InflictDamageToThePlayer(0.25f, DamageType::SIMPLE, 0.2f);
            break;
    }
    // Heavier attacks leave a longer pause: 1.5 for the light bite, 1.63 for the strong one and
    // 1.75 for the spit, before GetCorrectDelayBetweenActions adjusts it.
    if (GetGameObject().ActiveInHierarchy())
        StartRoutine(UnrestrictActionsOnAttackCoroutine(GetCorrectDelayBetweenActions(pause)));
}

// ---------------------------------------------------------------- the player's hits

void AngryWorm::OnPartKnockedOffByHit() {
    // It never blocks; a lost part cancels the attack under way whatever its age.
    CheckPunchCancel(true);
}

void AngryWorm::AnimatePunched() {
    Animate(damagedCondition);
    // A hit can land in mid-lunge, so the body is brought back to its rest position and zero
    // angles in 0.4 s.
    translate.MoveTo(posStd, {}, 0.4f, easingDamaged.get());
}

void AngryWorm::KnockOut() {
    Enemy::KnockOut();
    translate.MoveTo(posKnockout, {}, 1.0f, easingKnockout.get());
}

// Digging in plays at once and DodgeCoroutine adds the way out 1.3 s later. The dodge is never
// refused: the result is true even when an inactive object skips that routine.
bool AngryWorm::StartBlocking() {
    Animate(dodgeCondition);
    ShakeBush(1.0f, 1.0f);
    PlayDirt();
    Play(digInSound, 1.0f, 0, 1.0f);
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(DodgeCoroutine());
    return true;
}

engine::Routine AngryWorm::DodgeCoroutine() {
    co_await engine::WaitSeconds{1.3f};
    ShakeBush(1.0f, 1.0f);
    PlayDirt();
    Play(digOutSound, 1.0f, 0, 1.0f);
}

engine::Routine AngryWorm::TeaseSoundCoroutine() {
    co_await engine::WaitSeconds{0.1f};
    Play(teaseClip, 1.0f, 2, 1.2f);
}

}  // namespace game
