/*
 * Takes the dinosaur through a fight: Prepare sets up the level's rules and a whole body, Attack
 * picks a kind, Strike starts its animation and wind-up, and StrikeItself deals the damage or
 * fires. attackStarted links the wind-up, its delayed sound and the blow, so a cancelled attack
 * neither sounds nor hurts. integrityState follows the nose shell and the weapon mount, and
 * through it their loss changes blocking and shooting. On level 2 the health is fixed and a
 * separate multiplier wears the bites down.
 */
#include "game/monsters/AngryDino/AngryDino.h"

#include <algorithm>

#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "game/battle/KnockedOutEffect.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PrefsProgress.h"
#include "game/enemies/EnemyWeaponAbstract.h"
#include "game/enemies/SceneFields.h"
#include "game/monsters/MonsterKit.h"

namespace game {

using Integrity = AngryDino::DinoIntegrityState;

namespace {
const engine::Prefabs::Kind kKind{"AngryDino", engine::Prefabs::AddAs<AngryDino>};
}  // namespace

float AngryDino::getHealthTotal() const {
    // The fixed total stands alone: neither the altered version nor a level multiplier touches it
    // here.
    return secondLevel ? SECOND_LEVEL_HEALTH : MonsterKit::AlteredHealthTotal(*this);
}

float AngryDino::GetBlockedDamageMultiplier(bool projectile) {
    // WEAPON_MISSING still counts as shelled, since there only the mount is gone.
    const bool shellOn = integrityState == Integrity::FULL || integrityState == Integrity::WEAPON_MISSING;
    return MonsterKit::PatternBlockShare(projectile, shellOn ? 0 : 1);
}

bool AngryDino::allowWeapon() const {
    // Losing the nose shell does not stop the shooting; the two other states both mean that the
    // mount is off.
    return useWeapon() &&
           (integrityState == Integrity::FULL || integrityState == Integrity::BLOCK_SHELL_MISSING);
}

// ---------------------------------------------------------------- lifecycle

void AngryDino::Init() {
    Enemy::Init();
    MonsterKit::ReadConditions(animator.Get(),
                               {&idleCondition, &biteCondition, &tailStrikeCondition, &fireCondition,
                                &stunnedCondition, &roarCondition, &blockCondition, &blockedCondition,
                                &damagedCondition, &damaged1Condition, &knockoutCondition},
                               "AngryDino");
    // Must follow ReadConditions: it takes the values the fields hold at this point, and they
    // start at 0.
    reactions = {.knockOut = knockoutCondition,
                 .knockOutStars = true,
                 .stun = stunnedCondition,
                 .block = blockCondition,
                 .blockEnd = idleCondition,
                 .tease = roarCondition};
    dmgSoundKnockOut = {0.5f, 2, 0.8f};
    dmgSoundPunch = {0.5f, 0, 1.0f};
    dmgSoundShot = {0.5f, 0, 1.0f};
    Disable();
}

void AngryDino::Prepare(bool alteredArg, int level, MissionHardType missionHardType, uint8_t isWeaken,
                        bool isCoreBoostedArg) {
    // Set ahead of the base call, so that getHealthTotal already answers with this level's total
    // while the base prepares.
    secondLevel = PrefsProgress::level == 2;
    // Before the base readies the parts: the mount's readiness reads allowWeapon.
    integrityState = Integrity::FULL;
    Enemy::Prepare(alteredArg, level, missionHardType, isWeaken, isCoreBoostedArg);
    if (secondLevel) {
        // Overwrites whatever the base made of the health for level, mission or weakening, so the
        // fight starts at exactly 0.4.
        health = getHealthTotal();
        damageMultLvl2 = 1.0f;
        // Spares the first bite from the wear; UpdateDamageMultiplierLvl2 uses the flag up.
        ignoreReduceDamageOnLvl2 = true;
    }
}

bool AngryDino::PreparesBodyPart(int index) const {
    // Parts other than the mount are always readied. The mount depends on allowWeapon, which is
    // why integrityState has to be FULL again before the base Prepare runs.
    return index != WEAPON_MOUNT || allowWeapon();
}

void AngryDino::Disable() {
    Enemy::Disable();
    // The stars are one shared effect, so they are stopped only if this monster was knocked out.
    // Init also ends in Disable, and the effect may be absent, hence the null check.
    if (knockedOut)
        if (KnockedOutEffect* stars = KnockedOutEffect::inst.Get()) stars->Stop();
}

void AngryDino::Arrive() {
    Enemy::Arrive();
    StartRoutine(RoarCoroutine());
}

engine::Routine AngryDino::RoarCoroutine() {
    return MonsterKit::SoundAfter(1.9f, roarClip, 1.0f, 0, 1.0f);
}

const SceneFields<Enemy>* AngryDino::Fields() const {
    static const SceneFields<Enemy> fields = SceneFields<Enemy>::Of(SceneFields<AngryDino>{
        .sounds = {{"roar", &AngryDino::roarClip},
                   {"bite", &AngryDino::biteClip},
                   {"vzhooh", &AngryDino::vzhoohClip}},
    });
    return &fields;
}

// ---------------------------------------------------------------- attacks

void AngryDino::Attack() {
    Strike(MonsterKit::RollAttack(*this, allowWeapon(), true));
}

void AngryDino::Strike(DamageType type) {
    // Kinds other than these two fall back to a bite, so the animation, the sound and the launched
    // kind all match.
    if (type != DamageType::HARD && type != DamageType::PROJECTILE) type = DamageType::SIMPLE;
    switch (type) {
        case DamageType::HARD:
            Animate(tailStrikeCondition);
            attackTime = tailStrikeAttackTime;
            break;
        case DamageType::PROJECTILE:
            Animate(fireCondition);
            attackTime = fireAttackTime;
            break;
        default:
            Animate(biteCondition);
            attackTime = biteAttackTime;
            break;
    }
    MonsterKit::LaunchStrike(*this, type, MonsterKit::BreakGap(type, altered));
    // A shot gets no sound from here, and the routine is started only while the object is active
    // in the scene.
    if (type != DamageType::PROJECTILE && GetGameObject().ActiveInHierarchy())
        StartRoutine(AttackSoundCoroutine(type == DamageType::SIMPLE));
}

engine::Routine AngryDino::AttackSoundCoroutine(bool bite) {
    // Both delays are shorter than the wind-ups, 0.35 s against 76/60 (about 1.27 s) for the bite
    // and 1.29 s against 101/60 (about 1.68 s) for the tail. A delay longer than the wind-up would
    // find attackStarted already cleared by StrikeItself, and the sound would never play.
    co_await engine::WaitSeconds{bite ? 0.35f : 1.29f};
    if (!attackStarted) co_return;  // a cancelled attack falls silent
    if (SoundPlayer* sound = SoundPlayer::inst) {
        if (bite)
            sound->PlaySoundFX(biteClip, 1.0f, uint8_t{2}, 1.0f);
        else
            sound->PlaySoundFX(vzhoohClip, 1.6f, uint8_t{2}, 0.75f);
    }
}

void AngryDino::StrikeItself() {
    // Nothing lands for a cancelled attack, and the flag is cleared first so that a wind-up counts
    // once.
    if (!attackStarted) return;
    attackStarted = false;
    float pause = 0.0f;
    switch (damageTypeToStrike) {
        case DamageType::HARD:
            InflictDamageToThePlayer(0.42f, DamageType::HARD, 0.2f);
            pause = 1.88f;
            break;
        case DamageType::PROJECTILE:
            // Asked again at the moment of firing, because the mount can come off during the
            // wind-up. The shot is then lost, but the pause still applies.
            if (allowWeapon() && weapon) weapon->Fire();
            pause = 1.86f;
            break;
        default:
            if (secondLevel) {
                // The damage uses the multiplier as it stands, and the update after it affects the
                // next bite.
                InflictDamageToThePlayer(0.3f * damageMultLvl2, DamageType::SIMPLE, 0.2f);
                UpdateDamageMultiplierLvl2();
            } else {
                InflictDamageToThePlayer(0.25f, DamageType::SIMPLE, 0.2f);
            }
            pause = 1.46f;
            break;
    }
    MonsterKit::EndStrike(*this, damageTypeToStrike, pause);
}

void AngryDino::UpdateDamageMultiplierLvl2() {
    if (ignoreReduceDamageOnLvl2) {
        ignoreReduceDamageOnLvl2 = false;
        return;
    }
    // With the first call spent on the flag, bites run at 1.0, 1.0, 0.75, 0.5 and then 0.4, where
    // the clamp stops the fall from 0.5 to 0.25. In damage that is 0.3, 0.3, 0.225, 0.15 and 0.12
    // from then on.
    damageMultLvl2 = std::clamp(damageMultLvl2 - 0.25f, 0.4f, 1.0f);
}

// ---------------------------------------------------------------- the player's hits

void AngryDino::AnimatePunched() {
    Animate(damagedCondition);
}

void AngryDino::AnimateBlocked() {
    Animate(blockedCondition);
}

void AngryDino::PlayDamageSound(bool projectile, bool knockOut) {
    Enemy::PlayDamageSound(projectile, knockOut);
    // The birds are added to the base's knock-out sound and do not replace it.
    if (knockOut)
        if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayBirds();
}

engine::Routine AngryDino::TeaseSoundCoroutine() {
    return MonsterKit::SoundAfter(10.0f / 60.0f, roarClip, 1.0f, 0, 1.0f);
}

// ---------------------------------------------------------------- integrity

void AngryDino::OnBodyPartTossed(int index) {
    // Other parts pass through without effect on the integrity.
    if (index == 0) OnNoseShellTossed();
    if (index == WEAPON_MOUNT) OnWeaponTossed();
}

void AngryDino::OnNoseShellTossed() {
    // From FULL only the shell is marked as gone and shooting goes on; if the mount went first,
    // the state becomes ALL_MISSING. OnWeaponTossed is the mirror image, so the order of the
    // losses does not change where they end.
    MonsterKit::StepIntegrity(integrityState, Integrity::FULL, Integrity::BLOCK_SHELL_MISSING,
                              Integrity::WEAPON_MISSING, Integrity::ALL_MISSING);
}

void AngryDino::OnWeaponTossed() {
    MonsterKit::StepIntegrity(integrityState, Integrity::FULL, Integrity::WEAPON_MISSING,
                              Integrity::BLOCK_SHELL_MISSING, Integrity::ALL_MISSING);
}

}  // namespace game
