/*
 * Routes a drawn attack kind, or a requested damage type, to a starter that raises the aura, asks
 * the animation controller for a clip and starts the sound. The clip's events then come back as
 * weapon shots, effects and damage dealt to the player. Most starters come from the base class;
 * the tail blow and the fire breath are this boss's own. Init needs the base initialisation done
 * before it hands the weapon its owner.
 */
#include "game/monsters/bosses/AngryMechadzilla.h"

#include "engine/log/Log.h"
#include "engine/resources/Prefabs.h"
#include "game/battle/PlayerController.h"
#include "game/core/SoundPlayer.h"
#include "game/monsters/bosses/BossAnimationController.h"
#include "game/monsters/bosses/EnemyBossWeaponAbstract.h"
#include "game/monsters/bosses/EnemySoundManagerAbstract.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"AngryMechadzilla", engine::Prefabs::AddAs<AngryMechadzilla>};
}  // namespace

// The base's push tween, started by a hit taken while blocking, places the boss at posFrom +
// posDiff * c. At c = 1 that is 0.75 back along local z, at c = 0.4 it is 0.3.
AngryMechadzilla::AngryMechadzilla() {
    posFrom = {0.0f, 0.0f, 0.0f};
    posDiff = {0.0f, 0.0f, -0.75f};
}

void AngryMechadzilla::OnDestroy() {
    // Compared first, so destroying an older boss does not clear the entry of one registered
    // since.
    if (inst.Get() == this) inst = nullptr;
}

void AngryMechadzilla::InitShared() {
    EnemyBossAbstract::InitShared();
    inst = this;
}

void AngryMechadzilla::Init() {
    EnemyBossAbstract::Init();
    if (_weapon) _weapon->enemyBossAbstract(this);
    // 0.3 over 22 events is about 0.0136 a hit. The count has to match the damage events of the
    // breath, or the total drifts from 0.3.
    fireBreathDamagePartial = fireBreathDamageTotal / static_cast<float>(FIRE_BREATH_EVENTS);
}

void AngryMechadzilla::AddWhiteBlinkColors() {
    // One colour per material: the blink walks the shorter of the two lists, so a material without
    // a colour would not blink.
    for (int i = 0; i < materialsToTweenWhiteBlink.Count(); ++i) colorsToTweenWhiteBlink.Add(REST_COLOR);
}

std::array<EnemyBossAttackType, 4> AngryMechadzilla::TrackedKinds() const {
    // The order decides ties: CorrectDamageType takes the first of the least used kinds. Combo and
    // Counter are absent, so they are not limited when drawn repeatedly.
    return {AttackType::Continuing, AttackType::ChargedUnavoidable, AttackType::TailBlow, AttackType::FireBreath};
}

bool AngryMechadzilla::StartAttackOfKind(AttackType kind) {
    switch (kind) {
        case AttackType::Combo: ComboAttack(); return true;
        case AttackType::Continuing: ContinuingAttack(); return true;
        case AttackType::ChargedUnavoidable: ChargedUnavoidableAttack(); return true;
        case AttackType::Counter: CounterAttack(); return true;
        case AttackType::TailBlow: TailBlow(); return true;
        case AttackType::FireBreath: FireBreath(); return true;
        // False makes Attack() take back isAttacking; otherwise the boss would wait for the end of
        // an attack that did not start.
        default: return false;
    }
}

void AngryMechadzilla::ContinuingAttack() {
    ChargeAuraOn(false);
    if (_enemySound) _enemySound->StartPlayContinuingSound();
    EnemyBossAbstract::ContinuingAttack();
}

void AngryMechadzilla::TailBlow() {
    ChargeAuraOn(true);
    if (_animationController) _animationController->TailStrike();
}

void AngryMechadzilla::FireBreath() {
    ChargeAuraOn(false);
    if (_animationController) _animationController->FireBreath();
    if (_enemySound) _enemySound->PlayFireBreathe();
}

void AngryMechadzilla::Strike(DamageType damageType) {
    // This path skips Attack(), so the flag is set here. Without it the charged attack would stop
    // after its charge and ShotFromWeapon would drop the shot.
    isAttacking = true;
    if (damageType == DamageType::SIMPLE)
        ContinuingAttack();
    else if (damageType == DamageType::HARD)
        TailBlow();
    else if (damageType == DamageType::PROJECTILE)
        ChargedUnavoidableAttack();
}

void AngryMechadzilla::ShotFromWeapon(AttackType /*attackType*/) {
    // A shot event after a charge break finds the attack over.
    if (isAttacking && _weapon) _weapon->Shot();
}

void AngryMechadzilla::PlayWeaponEffects(AttackType attackType, bool state) {
    if (_weapon) _weapon->PlayEffects(attackType, state);
}

// The second number given to DealToPlayer is the least share of the damage: a combo of 0.5 after
// the level multiplier has a minimum of 0.15. Continuing and FireBreath deal one event's part per
// call, the other kinds their whole damage.
void AngryMechadzilla::InflictDamageToThePlayer(AttackType attackType, bool /*unavoidable*/) {
    const float m = currLevelDamageMultiplier;
    switch (attackType) {
        case AttackType::Combo: DealToPlayer(comboAttackDamageTotal * m, 0.3f, DamageType::ENEMY_PLAYER); break;
        case AttackType::Continuing:
            DealToPlayer(continuingAttackDamagePartial * m, 0.55f, DamageType::ENEMY_PLAYER);
            break;
        case AttackType::ChargedUnavoidable:
            DealToPlayer(chargedAttackDamageMax * m, 0.2f, DamageType::UNAVOIDABLE_PROJECTILE);
            break;
        case AttackType::Counter: DealToPlayer(counterAttackDamage * m, 0.3f, DamageType::ENEMY_PLAYER); break;
        case AttackType::TailBlow:
            // Calls the player directly because its minimum is an absolute amount, not a share.
            if (PlayerController* player = PlayerController::inst.Get())
                player->DealDamage(TAIL_BLOW_DAMAGE, TAIL_BLOW_MIN, DamageType::ENEMY_PLAYER);
            break;
        case AttackType::FireBreath:
            engine::Log::Info("_FIRE BREATHE");
            DealToPlayer(fireBreathDamagePartial, 0.7f, DamageType::DONT_ANIMATE);
            break;
        case AttackType::Short:
        case AttackType::Projectile: break;  // no attack of these kinds
    }
}

void AngryMechadzilla::PlayNoDamageSound() {
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayEnemyBlocked();
}

void AngryMechadzilla::PlayKnockOutSound() {
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayEnemyRobotDmg(1.1f, 0.8f);
}

void AngryMechadzilla::PlayHitSound() {
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayEnemyRobotDmg(1.0f, 0.85f);
}

}  // namespace game
