/*
 * Takes the knight through a fight: Prepare resets its health and integrity, Arrive brings it to
 * its stand, then Attack picks a kind, Strike winds it up and StrikeItself lands it. The steps
 * meet in shared state: attackStarted tells whether a wind-up is still live, and integrityState,
 * stepped as the shield or axe comes off, decides how hard the axe hits and how much of a blocked
 * hit gets through. Swings and recoveries share one translate tween around posStd. Init has to run
 * first, since it reads the animator conditions and builds the easings the swings need.
 */
#include "game/monsters/AngryBlackKnight/AngryBlackKnight.h"

#include "engine/animation/Animator.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "game/core/save/PrefsProgress.h"
#include "game/enemies/EnemyAltered.h"
#include "game/enemies/EnemyModule.h"
#include "game/enemies/EnemyWeaponAbstract.h"
#include "game/enemies/SceneFields.h"
#include "game/monsters/MonsterKit.h"

namespace game {

using Integrity = AngryBlackKnight::BlackKnightIntegrityState;

namespace {
const engine::Prefabs::Kind kKind{"AngryBlackKnight", engine::Prefabs::AddAs<AngryBlackKnight>};
constexpr float kRecoverTime = 0.5f;
// Both moves outlast their wind-ups (80/60, about 1.33 s, for the light swing and 2 s for the hard
// one), so the blow lands partway through, with about 1.32 s and 1.35 s of movement left.
constexpr float kAxeLightMoveTime = 2.65f;
constexpr float kAxeHardMoveTime = 3.35f;
}  // namespace

float AngryBlackKnight::getHealthTotal() const {
    // The altered version's total takes precedence over the first-level one, and the level
    // multiplier scales whichever was picked: 1.2 on the first-level base gives 1.2 * 0.75 = 0.9.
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
    // FULL and AXE_MISSING end up here, since the axe plays no part in blocking.
    return projectile ? 0.6f : 0.4f;
}

float AngryBlackKnight::getDamageMultiplier() const {
    // The shield has no say here: SHIELD_MISSING still hits in full, while AXE_MISSING and EMPTY
    // turn a plain hard swing of 0.48 into 0.336.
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
    // Takes the condition values as they are now, so ReadConditions must already have filled the
    // fields; before that they are still 0.
    reactions = {.knockOut = knockoutCondition,
                 .stun = damagedCondition,
                 .stunHeld = stunnedCondition,
                 .block = blockCondition,
                 .blockEnd = idleCondition,
                 .tease = teasingCondition};
    dmgSoundShot = {0.4f, 0, 1.0f};
    // Strike lends these easings to translate as raw pointers, so they must stay alive while a
    // swing is moving.
    easingAxeLight = std::make_unique<Easing::Curve>(curveAxeLight);
    easingAxeHard = std::make_unique<Easing::Curve>(curveAxeHard);
    // A transform that is already set is kept. Otherwise the axe part supplies it, and the size
    // check covers a body with fewer than six parts.
    if (!axeParentTansform && bodyParts.size() > AXE && bodyParts[AXE])
        axeParentTansform = &bodyParts[AXE]->GetTransform();
    translate.Init(MonsterKit::MovedBody(*this), axeParentTansform.Get());
    Disable();
}

void AngryBlackKnight::InitShared() {
    colorWhiteBlink = {3.5f, 3.5f, 3.5f, 3.5f};
}

void AngryBlackKnight::Prepare(bool alteredArg, int level, MissionHardType missionHardType, uint8_t isWeaken,
                               bool isCoreBoostedArg) {
    Enemy::Prepare(alteredArg, level, missionHardType, isWeaken, isCoreBoostedArg);
    // Set after the base, so the level's scaling saw the plain total.
    thirdLevel = PrefsProgress::level == 1;
    // Replaces the health the base has set, now that thirdLevel lets getHealthTotal pick the
    // first-level base.
    if (thirdLevel) health = getHealthTotal();
    // Without this reset, a shield or axe lost in an earlier fight would still weaken the blocks
    // and blows of this one.
    integrityState = Integrity::FULL;
}

void AngryBlackKnight::Arrive() {
    Enemy::Arrive();
    StartRoutine(TeseSoundCoroutine());
    // The arrival move below is given positions but no axe angles, so the axe is put to rest
    // directly.
    if (axeParentTansform) axeParentTansform->SetLocalEulerAngles(weaponAxeRotSafe);
    translate.MoveBody(posArrive, posStd, landingTime, nullptr);
}

engine::Routine AngryBlackKnight::TeseSoundCoroutine() {
    return MonsterKit::FistsAfter(89.0f / 60.0f, 2);
}

const SceneFields<Enemy>* AngryBlackKnight::Fields() const {
    // Built on the first call and shared by all knights: the entries are pointers to members, not
    // to one knight's data, and the returned address stays valid.
    static const SceneFields<Enemy> fields = SceneFields<Enemy>::Of(SceneFields<AngryBlackKnight>{
        .poses = {{"posArrive", &AngryBlackKnight::posArrive},
                  {"posStd", &AngryBlackKnight::posStd},
                  {"posAxeLight", &AngryBlackKnight::posAxeLight},
                  {"posAxeHard", &AngryBlackKnight::posAxeHard}},
        .curves = {{"curveAxeLight", &AngryBlackKnight::curveAxeLight},
                   {"curveAxeHard", &AngryBlackKnight::curveAxeHard}},
    });
    return &fields;
}

// ---------------------------------------------------------------- attacks

void AngryBlackKnight::Attack() {
    Strike(MonsterKit::RollAttack(*this, useWeapon(), false));
}

void AngryBlackKnight::Strike(DamageType type) {
    // Any other kind becomes a light swing, so the case taken below and the kind given to
    // LaunchStrike agree.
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
    // Stays after the switch, because the wind-up is not an argument: attackTime must already hold
    // this kind's value.
    MonsterKit::LaunchStrike(*this, type, MonsterKit::BreakGap(type, altered));
}

void AngryBlackKnight::StrikeItself() {
    // A cancelled attack has nothing to land, and clearing the flag before the damage keeps one
    // wind-up from landing twice.
    if (!attackStarted) return;
    attackStarted = false;
    float pause = 0.0f;
    switch (damageTypeToStrike) {
        case DamageType::HARD:
            InflictDamageToThePlayer((altered ? 0.52f : 0.48f) * getDamageMultiplier(), DamageType::HARD, 0.2f);
            pause = 2.2f;
            break;
        case DamageType::PROJECTILE:
            // With no weapon to fire the shot is dropped, but the pause and EndStrike still
            // follow, so the strike is closed as usual.
            if (useWeapon() && weapon) weapon->Fire();
            pause = 1.86f;
            break;
        default:
            InflictDamageToThePlayer((altered ? 0.26f : 0.24f) * getDamageMultiplier(), DamageType::SIMPLE,
                                     0.2f);
            pause = 1.53f;
            break;
    }
    // Counted from the launch, a light strike's pause ends at about 1.33 + 1.53 = 2.86 s and a
    // hard one's at 2 + 2.2 = 4.2 s, both later than their moves of 2.65 s and 3.35 s.
    MonsterKit::EndStrike(*this, damageTypeToStrike, pause);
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
    // A knock-out can catch the knight in mid-swing, away from posStd, so it is sent back here
    // just as after a stun or a hit.
    Recover();
}

void AngryBlackKnight::Stun() {
    Enemy::Stun();
    Recover();
}

engine::Routine AngryBlackKnight::TeaseSoundCoroutine() {
    return MonsterKit::FistsAfter(0.5f, 2);
}

// ---------------------------------------------------------------- integrity

void AngryBlackKnight::OnBodyPartTossed(int index) {
    // Parts 1 to 4 match neither test, so losing them leaves the integrity as it was.
    if (index == SHIELD) OnShieldTossed();
    if (index == AXE) OnAxeTossed();
}

void AngryBlackKnight::OnShieldTossed() {
    // Leads from FULL to SHIELD_MISSING, or from AXE_MISSING to EMPTY. OnAxeTossed mirrors it, so
    // both orders of loss finish at EMPTY.
    MonsterKit::StepIntegrity(integrityState, Integrity::FULL, Integrity::SHIELD_MISSING, Integrity::AXE_MISSING,
                              Integrity::EMPTY);
}

void AngryBlackKnight::OnAxeTossed() {
    MonsterKit::StepIntegrity(integrityState, Integrity::FULL, Integrity::AXE_MISSING, Integrity::SHIELD_MISSING,
                              Integrity::EMPTY);
}

}  // namespace game
