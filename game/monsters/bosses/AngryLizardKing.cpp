/*
 * Gives one boss its own attacks, weapons, damage and sounds on top of EnemyBossAbstract. The
 * attack kind is the key throughout: it picks the attack to start, the weapon that fires or shows
 * effects, and the damage dealt to the player. Weapons are tied to this boss in Init and looked up
 * again for each use. InitShared publishes the boss through inst, and OnDestroy withdraws it.
 */
#include "game/monsters/bosses/AngryLizardKing.h"

#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "game/core/SoundPlayer.h"
#include "game/monsters/bosses/BossAnimationController.h"
#include "game/monsters/bosses/EnemyBossWeaponAbstract.h"

namespace game {

namespace {
// Constructed during static initialisation, which pairs the name with the function that adds this
// class.
const engine::Prefabs::Kind kKind{"AngryLizardKing", engine::Prefabs::AddAs<AngryLizardKing>};
}  // namespace

AngryLizardKing::AngryLizardKing() {
    posFrom = {0.0f, 0.0f, -1.5f};
    posDiff = {0.0f, 0.0f, -0.75f};
}

void AngryLizardKing::OnDestroy() {
    // Cleared only while it still points here, so destroying an older boss does not wipe out a
    // newer one.
    if (inst.Get() == this) inst = nullptr;
}

void AngryLizardKing::InitShared() {
    EnemyBossAbstract::InitShared();
    inst = this;
    // Set after the base step, so this colour stands whatever the base chose.
    colorWhiteBlink = WHITE_BLINK;
}

void AngryLizardKing::Init() {
    EnemyBossAbstract::Init();
    for (const engine::Ref<EnemyBossWeaponAbstract>& weapon : _weapons)
        if (weapon) weapon->enemyBossAbstract(this);
}

void AngryLizardKing::AddWhiteBlinkColors() {
    for (const engine::Color& c : colorsToTweenWhiteBlinkList) colorsToTweenWhiteBlink.Add(c);
    // One rest colour is added per material, after the listed colours: two listed and three
    // materials add five entries, the last three at rest. The materials must already be collected,
    // as their count is read here.
    for (int i = 0; i < materialsToTweenWhiteBlink.Count(); ++i) colorsToTweenWhiteBlink.Add(REST_COLOR);
}

std::array<EnemyBossAttackType, 4> AngryLizardKing::TrackedKinds() const {
    // Counter is left out here although StartAttackOfKind can start it.
    return {AttackType::Continuing, AttackType::ChargedUnavoidable, AttackType::Combo, AttackType::Short};
}

bool AngryLizardKing::StartAttackOfKind(AttackType kind) {
    switch (kind) {
        case AttackType::Combo: ComboAttack(); return true;
        case AttackType::Continuing: ContinuingAttack(); return true;
        case AttackType::ChargedUnavoidable: ChargedUnavoidableAttack(); return true;
        case AttackType::Counter: CounterAttack(); return true;
        case AttackType::Short: ShortAttack(); return true;
        // False tells the caller that nothing was started, as for Projectile, which has damage
        // below but no attack here.
        default: return false;
    }
}

void AngryLizardKing::ComboAttack() {
    EnemyBossAbstract::ComboAttack();
    ChargeAuraOn(true);
}

void AngryLizardKing::ContinuingAttack() {
    ChargeAuraOn(true);
    EnemyBossAbstract::ContinuingAttack();
}

void AngryLizardKing::ShortAttack() {
    // Unlike the combo and continuing attacks, this one does not call the base version; it goes
    // straight to the animation controller.
    ChargeAuraOn(false);
    if (auto* c = _animationController.Get()) c->ShortAttack();
}

EnemyBossWeaponAbstract* AngryLizardKing::CurrentWeapon(AttackType attackType) {
    // The choice is stored in _weapon, so each lookup also changes the current weapon. If several
    // weapons match, the last one wins; if none does, the first in the list stands in. The result
    // is null when the list is empty or that first entry is null, which is why the callers test
    // it.
    _weapon = nullptr;
    for (const engine::Ref<EnemyBossWeaponAbstract>& weapon : _weapons)
        if (weapon && weapon->AttackType() == attackType) _weapon = weapon;
    if (!_weapon && !_weapons.empty()) _weapon = _weapons.front();
    return _weapon.Get();
}

void AngryLizardKing::SpawnMissile(AttackType attackType) {
    if (EnemyBossWeaponAbstract* weapon = CurrentWeapon(attackType)) weapon->SpawnMissile();
}

void AngryLizardKing::ShotFromWeapon(AttackType attackType) {
    if (EnemyBossWeaponAbstract* weapon = CurrentWeapon(attackType)) weapon->Shot();
}

void AngryLizardKing::PlayWeaponEffects(AttackType attackType, bool state) {
    if (EnemyBossWeaponAbstract* weapon = CurrentWeapon(attackType)) weapon->PlayEffect(state);
}

void AngryLizardKing::InflictDamageToThePlayer(AttackType attackType, bool /*unavoidable*/) {
    // Scales every amount below: a base damage of 20 at multiplier 1.5 deals 30.
    const float m = currLevelDamageMultiplier;
    // The kind alone decides the damage type; the unavoidable argument is not consulted.
    // ChargedUnavoidable and Projectile share the same amount and differ only in that type.
    switch (attackType) {
        case AttackType::Combo: DealToPlayer(comboAttackDamageTotal * m, 0.6f, DamageType::HARD); break;
        case AttackType::Continuing:
            DealToPlayer(continuingAttackDamagePartial * m, 0.4f, DamageType::ENEMY_PLAYER);
            break;
        case AttackType::ChargedUnavoidable:
            DealToPlayer(chargedAttackDamageMax * m, 0.2f, DamageType::UNAVOIDABLE_PROJECTILE);
            break;
        case AttackType::Counter: DealToPlayer(counterAttackDamage * m, 0.3f, DamageType::DONT_ANIMATE); break;
        case AttackType::Short: DealToPlayer(shortAttackDamage * m, 0.3f, DamageType::DONT_ANIMATE); break;
        case AttackType::Projectile: DealToPlayer(chargedAttackDamageMax * m, 0.2f, DamageType::PROJECTILE); break;
        case AttackType::TailBlow:
        case AttackType::FireBreath: break;  // no attack of these kinds
    }
}

void AngryLizardKing::PlayStoneDebris(engine::Vector3 pos) {
    if (!stoneDebrisParts) return;
    // Placed before Play, so the burst starts at the new spot.
    stoneDebrisParts->GetTransform().SetPosition(pos);
    stoneDebrisParts->Play();
}

void AngryLizardKing::PlayNoDamageSound() {
    // Uses the same source number as the knock-out sound, while hit sounds go to source 0.
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(noDmgClip, 1.5f, uint8_t{2}, 1.1f);
}

void AngryLizardKing::PlayKnockOutSound() {
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(ggClip, 2.2f, uint8_t{2}, 0.9f);
}

void AngryLizardKing::PlayHitSound() {
    SoundPlayer* sound = SoundPlayer::inst;
    // An empty list must stop here, since there would be no valid index to draw.
    if (!sound || dmgClips.empty()) return;
    // With three clips the index has to be 0, 1 or 2, so this relies on Range leaving out its
    // upper end.
    const int i = engine::Random::Range(0, static_cast<int>(dmgClips.size()));
    sound->PlaySoundFX(dmgClips[static_cast<size_t>(i)], 1.75f, uint8_t{0}, 1.0f);
}

}  // namespace game
