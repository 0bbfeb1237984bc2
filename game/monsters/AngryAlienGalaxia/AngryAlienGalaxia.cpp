/*
 * Fights one monster's battle from the choice of attack to the damage. Attack rolls a kind, Strike
 * sets its timing, body move and animation and hands over to MonsterKit::LaunchStrike, and
 * StrikeItself lands the blow or releases the shots. Both StrikeItself and the swing sound give up
 * when attackStarted is false. Lost parts act through two flags, read at the roll and at the blow.
 * Init has to run first, because the moves borrow the easings it builds.
 */
#include "game/monsters/AngryAlienGalaxia/AngryAlienGalaxia.h"

#include <algorithm>

#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "game/battle/KnockedOutEffect.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/EnemyProjectile.h"
#include "game/enemies/SceneFields.h"
#include "game/monsters/MonsterKit.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"AngryAlienGalaxia", engine::Prefabs::AddAs<AngryAlienGalaxia>};
// Delay handed to each shot of a burst, leaving gaps of 0.3 and then 0.25. Raising BURST without
// adding values here would leave zeros, so the extra shots would leave together with the first.
constexpr float kBurstDelays[AngryAlienGalaxia::BURST] = {0.0f, 0.3f, 0.55f};
}  // namespace

float AngryAlienGalaxia::GetBlockedDamageMultiplier(bool projectile) {
    // A real block lets through what the pattern's block does.
    return MonsterKit::PatternBlockShare(projectile, 0);
}

// ---------------------------------------------------------------- lifecycle

void AngryAlienGalaxia::Init() {
    Enemy::Init();
    // The condition fields are 0 until this call fills them through their addresses, so reactions,
    // which takes their values, has to be set after it.
    MonsterKit::ReadConditions(animator.Get(),
                               {&blockCondition, &blockedCondition, &fireCondition, &punchHardCondition,
                                &punchCondition, &damagedCondition, &knockoutCondition, &teaseCondition,
                                &idleCondition},
                               "AngryAlienGalaxia");
    reactions = {.knockOut = knockoutCondition,
                 .stun = damagedCondition,
                 .block = blockCondition,
                 .blockEnd = idleCondition,
                 .tease = teaseCondition};
    punchedRestrictTime = 0.6f;
    dmgSoundPunch = {1.4f, 2, 0.8f};
    dmgSoundShot = {1.8f, 2, 0.8f};
    // Kept as members because the moves take raw pointers to them and go on using them after the
    // starting call has returned.
    easingFire = std::make_unique<Easing::Curve>(curveFire);
    easingKnockout = std::make_unique<Easing::Curve>(curveKnockout);
    easingDamaged = std::make_unique<Easing::Curve>(curveDamaged);
    engine::Transform* body = MonsterKit::MovedBody(*this);
    translate.Init(body, body);

    std::vector<EnemyProjectile*> found;
    GetComponentsInChildren(found, true);
    projectiles.assign(found.begin(), found.end());
    // fireDamage is read when a shot runs its callback, not here, and the hook's multiplier is
    // left out. Three hits at the default cost 3 * 0.12 = 0.36.
    for (const engine::Ref<EnemyProjectile>& shot : projectiles)
        shot->Init([this] { InflictDamageToThePlayer(fireDamage, DamageType::PROJECTILE, 0.3f); }, 0.2f);
    Disable();
}

void AngryAlienGalaxia::Prepare(bool alteredArg, int level, MissionHardType missionHardType, uint8_t isWeaken,
                                bool isCoreBoostedArg) {
    Enemy::Prepare(alteredArg, level, missionHardType, isWeaken, isCoreBoostedArg);
    // A monster used again would otherwise keep the last fight's losses: no bursts and punches at
    // 0.7.
    hookTossed = false;
    gunTossed = false;
}

void AngryAlienGalaxia::Disable() {
    Enemy::Disable();
    // The stars are one shared effect, so a monster that was not knocked out leaves them alone.
    // The flag is read after the base call and so relies on Enemy::Disable keeping it.
    if (knockedOut)
        if (KnockedOutEffect* stars = KnockedOutEffect::inst.Get()) stars->Stop();
}

void AngryAlienGalaxia::Arrive() {
    Enemy::Arrive();
    StartRoutine(TeseSoundCoroutine());
    // MoveBody gets positions only, so any turn left from an earlier move is cleared by hand
    // before the drop.
    if (translate.body) translate.body->SetLocalEulerAngles({});
    translate.MoveBody(posArrive, posStd, landingTime, nullptr);
}

engine::Routine AngryAlienGalaxia::TeseSoundCoroutine() {
    return MonsterKit::SoundAfter(1.3f, teaseClip, 1.0f, 0, 1.0f);
}

const SceneFields<Enemy>* AngryAlienGalaxia::Fields() const {
    // Built on the first call and shared by all instances; it holds member pointers, not
    // addresses, so one table fits each monster.
    static const SceneFields<Enemy> fields = SceneFields<Enemy>::Of(SceneFields<AngryAlienGalaxia>{
        .sounds = {{"tease", &AngryAlienGalaxia::teaseClip}, {"nayden", &AngryAlienGalaxia::naydenClip}},
        .poses = {{"posStd", &AngryAlienGalaxia::posStd},
                  {"posArrive", &AngryAlienGalaxia::posArrive},
                  {"posPunchHard", &AngryAlienGalaxia::posPunchHard},
                  {"posFire", &AngryAlienGalaxia::posFire},
                  {"posKnockout", &AngryAlienGalaxia::posKnockout}},
        .curves = {{"curveFire", &AngryAlienGalaxia::curveFire},
                   {"curveKnockout", &AngryAlienGalaxia::curveKnockout},
                   {"curveDamaged", &AngryAlienGalaxia::curveDamaged}},
    });
    return &fields;
}

// ---------------------------------------------------------------- attacks

void AngryAlienGalaxia::Attack() {
    // allowWeapon() is asked at each roll, so a lost gun rules out bursts from the next attack on.
    // StrikeItself does not ask again.
    Strike(MonsterKit::RollAttack(*this, allowWeapon(), false));
}

void AngryAlienGalaxia::Strike(DamageType type) {
    // Folding other types into SIMPLE keeps the switch, the sound and the launch in step.
    // Otherwise such a type would take the punch branch but get 0.56 instead of 0.7 at the end.
    if (type != DamageType::HARD && type != DamageType::PROJECTILE) type = DamageType::SIMPLE;
    int condition = punchCondition;
    switch (type) {
        case DamageType::HARD:
            condition = punchHardCondition;
            attackTime = punchHardAttackTime;
            // With the default times the body arrives after 1 s and the blow falls at 107 / 60 =
            // 1.78 s, so it hits from a settled pose.
            translate.MoveTo(posPunchHard, {}, 1.0f, &Easing::InOutQuad::inst);
            break;
        case DamageType::PROJECTILE:
            condition = fireCondition;
            attackTime = fireStartTime;
            // The move lasts 3 s while the shots leave at about 1.0, 1.3 and 1.55 s, so the whole
            // burst falls inside it.
            translate.MoveBodyTo(posFire, 3.0f, easingFire.get());
            break;
        default:
            attackTime = punchAttackTime;
            translate.MoveTo(posStd, {}, 1.0f, &Easing::InOutQuad::inst);
            break;
    }
    if (type != DamageType::PROJECTILE && GetGameObject().ActiveInHierarchy())
        StartRoutine(AttackSoundCoroutine(type));
    Animate(condition);
    MonsterKit::LaunchStrike(*this, type, type == DamageType::SIMPLE ? 0.7f : 0.56f);
}

engine::Routine AngryAlienGalaxia::AttackSoundCoroutine(DamageType type) {
    // The swing leads the blow slightly: 1.67 s against 1.78 for a hard punch, 1.0 against 1.22
    // for a plain one. A change to the attack times needs the same change here.
    co_await engine::WaitSeconds{type == DamageType::HARD ? 100.0f / 60.0f : 1.0f};
    if (!attackStarted) co_return;  // a cancelled attack falls silent
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySwing(1.0f);
}

void AngryAlienGalaxia::StrikeItself() {
    // The flag is dropped before anything is dealt, so a second call for the same strike does
    // nothing.
    if (!attackStarted) return;
    attackStarted = false;
    float pause = 0.0f;
    switch (damageTypeToStrike) {
        case DamageType::HARD:
            // Without the hook this is 0.45 * 0.7 = 0.315, and the plain punch 0.25 * 0.7 = 0.175.
            InflictDamageToThePlayer(punchHardDamage * getDamageMultiplier(), DamageType::HARD, 0.2f);
            pause = 2.0f;
            break;
        case DamageType::PROJECTILE: {
            // Whatever shots the scene gave it, up to a burst's three.
            const size_t n = std::min(projectiles.size(), static_cast<size_t>(BURST));
            // The cap keeps i inside kBurstDelays. A shot that is gone is skipped without moving
            // the others up, so losing the second leaves delays 0 and 0.55.
            for (size_t i = 0; i < n; ++i)
                if (EnemyProjectile* shot = projectiles[i].Get()) shot->Shoot(kBurstDelays[i]);
            pause = 1.86f;
            break;
        }
        default:
            InflictDamageToThePlayer(punchDamage * getDamageMultiplier(), DamageType::SIMPLE, 0.2f);
            pause = 1.5f;
            break;
    }
    MonsterKit::EndStrike(*this, damageTypeToStrike, pause);
}

// ---------------------------------------------------------------- the player's hits

void AngryAlienGalaxia::AnimatePunched() {
    Animate(damagedCondition);
    // A hit can catch the body on its way to a punch or burst position; this replaces that move
    // and brings it back to its stand.
    translate.MoveTo(posStd, {}, 0.4f, easingDamaged.get());
}

void AngryAlienGalaxia::AnimateBlocked() {
    // No move here, so a blocked hit leaves the body's current tween running.
    Animate(blockedCondition);
}

void AngryAlienGalaxia::PlayDamageSound(bool projectile, bool knockOut) {
    if (!knockOut) {
        Enemy::PlayDamageSound(projectile, false);
        return;
    }
    // Played in place of the base sound, not on top of it.
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(naydenClip, 2.0f, uint8_t{2}, 0.65f);
}

void AngryAlienGalaxia::KnockOut() {
    Enemy::KnockOut();
    // Given after the base call so that this move has the last word on the shared tween.
    translate.MoveTo(posKnockout, {}, 0.96f, easingKnockout.get());
}

engine::Routine AngryAlienGalaxia::TeaseSoundCoroutine() {
    return MonsterKit::SoundAfter(0.4f, teaseClip, 1.0f, 0, 1.0f);
}

// ---------------------------------------------------------------- integrity

void AngryAlienGalaxia::OnBodyPartTossed(int index) {
    // Other parts change nothing here, and a loss lasts until Prepare clears the flags.
    if (index == GUN) OnGunTossed();
    if (index == HOOK) OnHookTossed();
}

}  // namespace game
