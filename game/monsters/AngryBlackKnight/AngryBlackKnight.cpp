#include "game/monsters/AngryBlackKnight/AngryBlackKnight.h"

#include "engine/animation/Animator.h"
#include "engine/random/Random.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyAltered.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyWeaponAbstract.h"
#include "game/monsters/MonsterKit.h"

namespace game {

using Integrity = AngryBlackKnight::BlackKnightIntegrityState;

namespace {
const engine::Prefabs::Kind kKind{"AngryBlackKnight", engine::Prefabs::AddAs<AngryBlackKnight>};
constexpr float kRecoverTime = 0.5f;
constexpr float kAxeLightMoveTime = 2.65f;
constexpr float kAxeHardMoveTime = 3.35f;
}  // namespace

float AngryBlackKnight::getHealthTotal() const {
    float base = healthTotal;
    if (altered && alteredVersion)
        base = alteredVersion->healthTotal;
    else if (thirdLevel)
        base = FIRST_LEVEL_BASE_HEALTH;
    return currLevelHealthMultiplier * base;
}

float AngryBlackKnight::GetBlockedDamageMultiplier(bool projectile) {
    // Without the shield more gets through; with neither shield nor axe no less than that.
    if (integrityState == Integrity::SHIELD_MISSING || integrityState == Integrity::EMPTY)
        return projectile ? 0.8f : 0.65f;
    return projectile ? 0.6f : 0.4f;
}

float AngryBlackKnight::getDamageMultiplier() const {
    return integrityState == Integrity::FULL || integrityState == Integrity::SHIELD_MISSING ? 1.0f : 0.7f;
}

// ---------------------------------------------------------------- lifecycle

void AngryBlackKnight::Init() {
    Enemy::Init();
    MonsterKit::ReadConditions(animator.Get(),
                               {&idleCondition, &axeLightCondition, &axeHardCondition, &stunCondition,
                                &stunnedCondition, &teasingCondition, &blockCondition, &blockedCondition,
                                &damagedCondition, &knockoutCondition, &punchCondition},
                               "AngryBlackKnight");
    dmgSoundShot = {0.4f, 0, 1.0f};
    easingAxeLight = std::make_unique<Easing::Curve>(curveAxeLight);
    easingAxeHard = std::make_unique<Easing::Curve>(curveAxeHard);
    if (!axeParentTansform && bodyParts.size() > AXE && bodyParts[AXE])
        axeParentTansform = &bodyParts[AXE]->GetTransform();
    translate.Init(MonsterKit::MovedBody(*this), axeParentTansform.Get());
    colorWhiteBlink = {3.5f, 3.5f, 3.5f, 3.5f};
    Disable();
}

void AngryBlackKnight::Prepare(bool alteredArg, int level, MissionHardType missionHardType, uint8_t isWeaken,
                               bool isCoreBoostedArg) {
    Enemy::Prepare(alteredArg, level, missionHardType, isWeaken, isCoreBoostedArg);
    // Set after the base, so the level's scaling saw the plain total.
    thirdLevel = PlayerPrefsController::level == 1;
    if (thirdLevel) health = getHealthTotal();
    integrityState = Integrity::FULL;
}

void AngryBlackKnight::Arrive() {
    Enemy::Arrive();
    StartRoutine(TeseSoundCoroutine());
    if (axeParentTansform) axeParentTansform->SetLocalEulerAngles(weaponAxeRotSafe);
    translate.MoveBody(posArrive, posStd, landingTime, nullptr);
}

engine::Routine AngryBlackKnight::TeseSoundCoroutine() {
    co_await engine::WaitSeconds{89.0f / 60.0f};
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayFists(false);
    co_await engine::WaitSeconds{0.5f};
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayFists(false);
}

void AngryBlackKnight::SetPose(std::string_view name, engine::Vector3 value) {
    if (name == "posArrive") posArrive = value;
    if (name == "posStd") posStd = value;
    if (name == "posAxeLight") posAxeLight = value;
    if (name == "posAxeHard") posAxeHard = value;
}

void AngryBlackKnight::SetCurve(std::string_view name, const engine::AnimationCurve& curve) {
    if (name == "curveAxeLight") curveAxeLight = curve;
    if (name == "curveAxeHard") curveAxeHard = curve;
}

// ---------------------------------------------------------------- attacks

void AngryBlackKnight::Attack() {
    Enemy::Attack();
    restrictActionsOnAttackCondition = true;
    const float r = engine::Random::Value();
    const bool weaponAllowed = useWeapon();
    DamageType type;
    if (weaponAllowed)
        type = r < 0.5f ? DamageType::SIMPLE : (r < 0.7f ? DamageType::HARD : DamageType::PROJECTILE);
    else
        type = r < 0.6f ? DamageType::SIMPLE : DamageType::HARD;
    Strike(CorrectDamageType(type, weaponAllowed));
}

void AngryBlackKnight::Strike(DamageType type) {
    if (type != DamageType::HARD && type != DamageType::PROJECTILE) type = DamageType::SIMPLE;
    switch (type) {
        case DamageType::HARD:
            Animate(axeHardCondition);
            attackTime = axeHardAttackTime;
            translate.MoveBy(posStd, posAxeHard, weaponAxeRotSafe, kAxeHardMoveTime, easingAxeHard.get());
            break;
        case DamageType::PROJECTILE:
            attackTime = weaponAttackTime;
            break;
        default:
            Animate(axeLightCondition);
            attackTime = axeLightAttackTime;
            translate.MoveBy(posStd, posAxeLight, {}, kAxeLightMoveTime, easingAxeLight.get());
            break;
    }
    attackStarted = true;
    attackStartTime = engine::Time::RealtimeSinceStartup();
    attackBreakTimeGap = MonsterKit::BreakGap(type, altered);
    if (type != DamageType::SIMPLE)
        if (EnemyController* director = EnemyController::inst.Get())
            director->PlayChargeAura(true, auraBoneTransform.Get(), auraTransformValues,
                                     type == DamageType::HARD);
    damageTypeToStrike = type;
    tweenStrikeItself.SetTime(attackTime);
    tweenStrikeItself.Start();
}

void AngryBlackKnight::StrikeItself() {
    if (!attackStarted) return;
    attackStarted = false;
    float pause = 0.0f;
    EnemyController* director = EnemyController::inst.Get();
    switch (damageTypeToStrike) {
        case DamageType::HARD:
            InflictDamageToThePlayer((altered ? 0.52f : 0.48f) * getDamageMultiplier(), DamageType::HARD, 0.2f);
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, true);
            pause = 2.2f;
            break;
        case DamageType::PROJECTILE:
            if (useWeapon() && weapon) weapon->Fire();
            if (director) director->PlayChargeAura(false, nullptr, auraTransformValues, false);
            pause = 1.86f;
            break;
        default:
            InflictDamageToThePlayer((altered ? 0.26f : 0.24f) * getDamageMultiplier(), DamageType::SIMPLE,
                                     0.2f);
            pause = 1.53f;
            break;
    }
    if (GetGameObject().ActiveInHierarchy())
        StartRoutine(UnrestrictActionsOnAttackCoroutine(GetCorrectDelayBetweenActions(pause)));
}

// ---------------------------------------------------------------- the player's hits

void AngryBlackKnight::Recover() {
    translate.MoveTo(posStd, weaponAxeRotSafe, kRecoverTime, &Easing::InOutQuad::inst);
}

void AngryBlackKnight::AnimatePunched() {
    Animate(damagedCondition);
}

void AngryBlackKnight::AnimateBlocked() {
    Animate(blockedCondition);
}

void AngryBlackKnight::AfterHitReaction() {
    Recover();
}

void AngryBlackKnight::KnockOut() {
    Enemy::KnockOut();
    Recover();
    Animate(knockoutCondition);
}

void AngryBlackKnight::Stun() {
    Enemy::Stun();
    Animate(damagedCondition);
    if (animator) animator->SetBool(stunnedCondition, true);
    Recover();
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(DisableStunnedCoroutine());
}

engine::Routine AngryBlackKnight::DisableStunnedCoroutine() {
    co_await engine::WaitSeconds{stunnedTime - 1.0f};
    if (animator) animator->SetBool(stunnedCondition, false);
}

bool AngryBlackKnight::StartBlocking() {
    blocking = true;
    Animate(blockCondition);
    return true;
}

void AngryBlackKnight::EndBlocking() {
    Enemy::EndBlocking();
    Animate(idleCondition);
}

void AngryBlackKnight::Tease() {
    Animate(teasingCondition);
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(TeaseSoundCoroutine());
}

engine::Routine AngryBlackKnight::TeaseSoundCoroutine() {
    co_await engine::WaitSeconds{0.5f};
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayFists(false);
    co_await engine::WaitSeconds{0.5f};
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayFists(false);
}

// ---------------------------------------------------------------- integrity

void AngryBlackKnight::OnBodyPartTossed(int index) {
    if (index == SHIELD) OnShieldTossed();
    if (index == AXE) OnAxeTossed();
}

void AngryBlackKnight::OnShieldTossed() {
    if (integrityState == Integrity::FULL)
        integrityState = Integrity::SHIELD_MISSING;
    else if (integrityState == Integrity::AXE_MISSING)
        integrityState = Integrity::EMPTY;
}

void AngryBlackKnight::OnAxeTossed() {
    if (integrityState == Integrity::FULL)
        integrityState = Integrity::AXE_MISSING;
    else if (integrityState == Integrity::SHIELD_MISSING)
        integrityState = Integrity::EMPTY;
}

}  // namespace game
