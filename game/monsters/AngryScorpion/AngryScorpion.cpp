/*
 * Runs the scorpion's attacks, dodges and lost or regrown parts. Attack corrects a roll for the
 * parts still attached, Strike sets the animation, the timing and the shared attack fields, and
 * StrikeItself lands the result. attackStarted links them: once it is cleared, a waiting swing
 * sound stays silent and a further hit is ignored. integrityState and hasSting follow the parts
 * through their callbacks and decide the attack, the claw and the damage. Init must run first,
 * since it reads the animator's parameters, builds the easings and hooks the parts.
 */
#include "game/monsters/AngryScorpion/AngryScorpion.h"

#include <vector>

#include "engine/animation/Animator.h"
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
#include "game/monsters/MonsterKit.h"
#include "game/monsters/MonsterMoves.h"

namespace game {

using Integrity = AngryScorpion::GalaxyRobotIntegrityState;

namespace {
const engine::Prefabs::Kind kKind{"AngryScorpion", engine::Prefabs::AddAs<AngryScorpion>};
constexpr float kDamageByParts[] = {0.5f, 0.667f, 0.833f, 1.0f};
}  // namespace

float AngryScorpion::getDamageMultiplier() const {
    // The index is the claws attached, 0 to 2, plus one for the sting, so it stays within the four
    // entries. One claw and the sting give 1 + 1 = 2, hence 0.833.
    return kDamageByParts[MonsterHands::Count(integrityState) + (hasSting ? 1 : 0)];
}

// ---------------------------------------------------------------- lifecycle

void AngryScorpion::Init() {
    Enemy::Init();
    MonsterKit::ReadConditions(animator.Get(),
                               {&dodgeCondition, &stingCondition, &projectileCondition, &strikeCondition,
                                &leftCondition, &damageCondition, &stunnedCondition, &knockoutCondition,
                                &teaseCondition},
                               "AngryScorpion");
    // No block or blockEnd is given, because StartBlocking dodges and does not go through the
    // base's block.
    reactions = {.knockOut = knockoutCondition,
                 .stun = damageCondition,
                 .stunHeld = stunnedCondition,
                 .tease = teaseCondition};
    punchedRestrictTime = 0.6f;
    dmgSoundPunch = {0.4f, 0, 1.0f};
    dmgSoundShot = {0.4f, 0, 1.0f};
    // Only the sting and the claws hook their regrowth; whether they regrow is the part's own.
    auto part = [this](int i) -> EnemyModule* {
        // Gives null past the end of bodyParts, so a scorpion set up with fewer parts simply gets
        // fewer hooks.
        return static_cast<size_t>(i) < bodyParts.size() ? bodyParts[static_cast<size_t>(i)].Get() : nullptr;
    };
    if (EnemyModule* sting = part(STING)) sting->onReloadComplete = [this] { OnStingRestored(); };
    if (EnemyModule* claw = part(RIGHT_CLAW)) {
        claw->onReloadStarted = [this] { OnClawRegrowthStarted(true); };
        claw->onReloadComplete = [this] { OnRightHandRestored(); };
    }
    if (EnemyModule* claw = part(LEFT_CLAW)) {
        claw->onReloadStarted = [this] { OnClawRegrowthStarted(false); };
        claw->onReloadComplete = [this] { OnLeftHandRestored(); };
    }
    // These members own the easings, and the moves get raw pointers to them, so an easing must not
    // be replaced while a move still runs on it.
    easingArrive = MonsterMoves::CurveEasing(curveArrive);
    easingDodge = MonsterMoves::CurveEasing(curveDodge);
    easingKnockout = MonsterMoves::CurveEasing(curveKnockout);
    easingDamaged = MonsterMoves::CurveEasing(curveDamaged);
    engine::Transform* body = MonsterKit::MovedBody(*this);
    tweenTranslate.Init(body, body);
    std::vector<EnemyProjectile*> shots;
    GetComponentsInChildren(shots, true);
    // The first projectile found is the one used. With none, the spit attack still plays out but
    // does no damage.
    projectileSpit = shots.empty() ? nullptr : shots.front();
    // The multiplier is worked out inside the callback, not when the spit is shot. A part lost
    // while the spit is in flight therefore still lowers the damage, from 0.4 with all three parts
    // to about 0.33 with two.
    if (projectileSpit)
        projectileSpit->Init(
            [this] { InflictDamageToThePlayer(0.4f * getDamageMultiplier(), DamageType::PROJECTILE, 0.2f); }, 0.25f);
    Disable();
}

void AngryScorpion::Prepare(bool alteredArg, int level, MissionHardType missionHardType, uint8_t isWeaken,
                            bool isCoreBoostedArg) {
    Enemy::Prepare(alteredArg, level, missionHardType, isWeaken, isCoreBoostedArg);
    // A scorpion prepared again starts whole, whatever it lost in the fight before.
    integrityState = Integrity::BOTH_HANDS;
    hasSting = true;
}

void AngryScorpion::Disable() {
    Enemy::Disable();
    MonsterMoves::StopKnockedOutStars(*this);
}

void AngryScorpion::Arrive() {
    Enemy::Arrive();
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(TeseSoundCoroutine());
    // The glide below is given positions alone, so a turn left by an earlier move is cleared here
    // first.
    if (tweenTranslate.body) tweenTranslate.body->SetLocalEulerAngles({});
    tweenTranslate.MoveBody(posArrive, posStd, landingTime, easingArrive.get());
}

engine::Routine AngryScorpion::ArriveCoroutine() {
    // Waits as long as the glide in Arrive lasts, so the shake, the landing effect, the sound and
    // the vibration come as the body reaches its place.
    co_await engine::WaitSeconds{landingTime};
    if (MainCamera* camera = MainCamera::inst.Get()) camera->EnableShaking(1.0f, true, -1.0f);
    if (LandingFX* fx = LandingFX::inst.Get()) fx->Play();
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayEnemyLanding(0.8f, 1.2f);
    VibrationUnit::Vibrate(12);
}

engine::Routine AngryScorpion::TeseSoundCoroutine() {
    co_await engine::WaitSeconds{1.0f};
    MonsterMoves::Sound(teaseClip, 0.4f, 0, 1.0f);
}

const SceneFields<Enemy>* AngryScorpion::Fields() const {
    // Built on the first call and then shared by all scorpions. The entries are pointers to
    // members, not values, so one table serves every instance and the returned pointer stays
    // valid.
    static const SceneFields<Enemy> fields = SceneFields<Enemy>::Of(SceneFields<AngryScorpion>{
        .sounds = {{"tease", &AngryScorpion::teaseClip},
                   {"nayden", &AngryScorpion::naydenClip},
                   {"clawRestored", &AngryScorpion::clawRestoredClip}},
        .poses = {{"posStd", &AngryScorpion::posStd},
                  {"posArrive", &AngryScorpion::posArrive},
                  {"posDodge", &AngryScorpion::posDodge}},
        .curves = {{"curveArrive", &AngryScorpion::curveArrive},
                   {"curveDodge", &AngryScorpion::curveDodge},
                   {"curveKnockout", &AngryScorpion::curveKnockout},
                   {"curveDamaged", &AngryScorpion::curveDamaged}},
        .effects = {{"smokeFX_right", &AngryScorpion::smokeFX_right},
                    {"smokeFX_left", &AngryScorpion::smokeFX_left}},
    });
    return &fields;
}

// ---------------------------------------------------------------- attacks

void AngryScorpion::Attack() {
    const float r = MonsterKit::OpenAttack(*this);
    const bool weaponAllowed = allowWeapon();
    // With the weapon the bounds count in, without it they do not.
    DamageType type =
        weaponAllowed
            ? attackRoll.PickFrom(r, false, true,
                                  std::array{DamageType::SIMPLE, DamageType::HARD, DamageType::PROJECTILE})
            : attackRoll.PickFrom(r, true, false, std::array{DamageType::SIMPLE, DamageType::HARD});
    // The history keeps the roll; the parts left change what is struck.
    type = CorrectDamageType(type, weaponAllowed);
    // Has to come before the next step. With the sting and both claws gone, a HARD roll becomes
    // SIMPLE here and then a spit below.
    if (!hasSting && type == DamageType::HARD) type = DamageType::SIMPLE;
    // With one claw left, anything but a spit becomes a claw strike, so Attack asks for the sting
    // only while both claws are on. With no claws it spits, although allowWeapon is false in that
    // state.
    if (type != DamageType::PROJECTILE && integrityState != Integrity::BOTH_HANDS)
        type = integrityState == Integrity::NO_HANDS ? DamageType::PROJECTILE : DamageType::SIMPLE;
    Strike(type);
}

// Expects a type that already fits the parts left, as Attack makes sure of; here integrityState
// decides nothing but the claw.
void AngryScorpion::Strike(DamageType type) {
    if (type != DamageType::HARD && type != DamageType::PROJECTILE) type = DamageType::SIMPLE;
    int condition = strikeCondition;
    switch (type) {
        case DamageType::HARD:
            condition = stingCondition;
            attackTime = stingAttackTime;
            break;
        case DamageType::PROJECTILE:
            condition = projectileCondition;
            attackTime = spitStartTime;
            break;
        default:
            // A strike has to use the claw that is still there: the right one when the left is
            // missing and the other way round. With both on, chance decides.
            if (integrityState == Integrity::LEFT_HAND_MISSING)
                leftHand = false;
            else if (integrityState == Integrity::RIGHT_HAND_MISSING)
                leftHand = true;
            else
                leftHand = Tween::RandomBoolean();
            // Set before Animate starts the strike, so the animator already knows the side when it
            // picks the animation.
            if (animator) animator->SetBool(leftCondition, leftHand);
            attackTime = strikeAttackTime;
            break;
    }
    attackBreakTimeGap = type == DamageType::SIMPLE ? 0.6f : 0.48f;
    if (type != DamageType::PROJECTILE && GetGameObject().ActiveInHierarchy())
        StartRoutine(AttackSoundCoroutine(type));
    Animate(condition);
    // The sound routine started above looks at this flag only after a wait of 0.95 s or more, so
    // raising it here is early enough.
    attackStarted = true;
    attackStartTime = engine::Time::RealtimeSinceStartup();
    // The aura runs for the sting and the spit, and StrikeItself switches it off again. A claw
    // strike has none.
    if (type != DamageType::SIMPLE)
        if (EnemyController* director = EnemyController::inst.Get())
            director->PlayChargeAura(true, auraBoneTransform.Get(), auraTransformValues,
                                     type == DamageType::HARD);
    damageTypeToStrike = type;
    // The tween is shared by all three attacks, so its time is set before each start. By default
    // that is about 1.17 s for a claw, 1.35 s for a spit and 1.67 s for the sting.
    tweenStrikeItself.SetTime(attackTime);
    tweenStrikeItself.Start();
}

engine::Routine AngryScorpion::AttackSoundCoroutine(DamageType type) {
    // With the default times the swing is heard a little over 0.2 s before the blow lands: 0.95 of
    // 1.17 s for a claw, 1.43 of 1.67 s for the sting.
    co_await engine::WaitSeconds{type == DamageType::SIMPLE ? 0.95f : 1.4333333f};
    if (!attackStarted) co_return;  // a cancelled attack falls silent
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySwing(1.0f);
}

void AngryScorpion::StrikeItself() {
    if (!attackStarted) return;
    // Cleared before the blow, so the same attack cannot land twice.
    attackStarted = false;
    float pause = 1.3f;
    EnemyController* director = EnemyController::inst.Get();
    const float f = getDamageMultiplier();
    switch (damageTypeToStrike) {
        case DamageType::HARD:
            // With one part lost f is 0.833, so the sting takes about 0.35 instead of 0.42.
            InflictDamageToThePlayer(0.42f * f, DamageType::HARD, 0.2f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, true);
            pause = 1.5f;
            break;
        case DamageType::PROJECTILE:
            // No damage is dealt here; it comes from the callback given to the projectile in Init,
            // which reads the multiplier afresh instead of using f.
            if (projectileSpit) projectileSpit->Shoot(0.0f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, false);
            pause = 1.7f;
            break;
        default:
            InflictDamageToThePlayer(0.25f * f, DamageType::SIMPLE, 0.2f);
            break;
    }
    if (GetGameObject().ActiveInHierarchy())
        StartRoutine(UnrestrictActionsOnAttackCoroutine(GetCorrectDelayBetweenActions(pause)));
}

// ---------------------------------------------------------------- the player's hits

void AngryScorpion::AnimatePunched() {
    Animate(damageCondition);
    // The target is the standing place, so a hit that catches the body in a dodge also brings it
    // back.
    tweenTranslate.MoveTo(posStd, {}, 0.4f, easingDamaged.get());
}

void AngryScorpion::PlayDamageSound(bool projectile, bool knockOut) {
    // The knock-out has its own clip, so the base is left with the ordinary hits and is told
    // false.
    if (knockOut)
        MonsterMoves::Sound(naydenClip, 0.8f, 0, 1.0f);
    else
        Enemy::PlayDamageSound(projectile, false);
}

void AngryScorpion::KnockOut() {
    Enemy::KnockOut();
    // The body goes to the zero position and rotation, not to posStd as after a plain hit.
    tweenTranslate.MoveTo({}, {}, 1.0f, easingKnockout.get());
}

bool AngryScorpion::StartBlocking() {
    MonsterMoves::DodgeBy(*this, tweenTranslate, dodgeCondition, posDodge, easingDodge.get());
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(DodgeCoroutine());
    // True in every state, so lost claws do not take the dodge away.
    return true;
}

engine::Routine AngryScorpion::DodgeCoroutine() {
    co_await engine::WaitSeconds{1.0f};
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayEnemyLanding(0.7f, 1.2f);
}

engine::Routine AngryScorpion::TeaseSoundCoroutine() {
    co_await engine::WaitSeconds{0.1f};
    MonsterMoves::Sound(teaseClip, 0.4f, 0, 1.0f);
}

// ---------------------------------------------------------------- parts

void AngryScorpion::OnBodyPartTossed(int index) {
    // Index 0, the body, matches none of these and changes nothing.
    if (index == STING) OnStingTossed();
    if (index == RIGHT_CLAW) OnRightHandTossed();
    if (index == LEFT_CLAW) OnLeftHandTossed();
}

// Only announces the regrowth. The claw still counts as missing for attacks and damage until the
// part reports completion and the restored callback changes integrityState.
void AngryScorpion::OnClawRegrowthStarted(bool right) {
    if (engine::ParticleSystem* smoke = right ? smokeFX_right.Get() : smokeFX_left.Get()) smoke->Play(true);
    MonsterMoves::Sound(clawRestoredClip, 0.6f, 2, 1.12f);
}

void AngryScorpion::OnLeftHandTossed() {
    // The flag names the side, true for left and false for right, here and in the restored
    // callbacks.
    integrityState = MonsterHands::Tossed(integrityState, true);
}

void AngryScorpion::OnRightHandTossed() {
    integrityState = MonsterHands::Tossed(integrityState, false);
}

void AngryScorpion::OnLeftHandRestored() {
    integrityState = MonsterHands::Restored(integrityState, true);
}

void AngryScorpion::OnRightHandRestored() {
    integrityState = MonsterHands::Restored(integrityState, false);
}

}  // namespace game
