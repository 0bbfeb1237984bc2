/*
 * Plays a melee attack as two independent timers started by Fire: one turns the trails off, the
 * other deals the damage. Enable and Disable both clear the trails, so a swing cut short leaves
 * none glowing when the weapon is shown again.
 */
#include "game/enemies/league/EnemyPlayerMeleeWeapon.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/SoundPlayer.h"

namespace game {

void EnemyPlayerMeleeWeapon::Enable(bool /*handRight*/) {
    // Only the gauntlet dresses a hand; the others record the right one whatever they are given.
    EnemyWeaponAbstract::Enable(true);
    SetTrails(false);
}

void EnemyPlayerMeleeWeapon::Disable() {
    EnemyWeaponAbstract::Disable();
    SetTrails(false);
}

void EnemyPlayerMeleeWeapon::Fire() {
    EnemyWeaponAbstract::Fire();
    if (sparksFX) sparksFX->Play();
    if (!trailRenderers.empty()) {
        SetTrails(true);
        StartRoutine(TrailsOffAfter(kTrailTime));
    }
    // The strike delay counts from Fire and not from the trails, so a weapon without trails or
    // sparks hits at the same moment.
    StartRoutine(StrikeAfterDelay());
    if (SoundPlayer* sound = SoundPlayer::inst) {
        if (bladeSound())
            sound->PlayEnemyBladeWave();
        else
            sound->PlaySwing(1.0f);
    }
}

void EnemyPlayerMeleeWeapon::SetTrails(bool on) {
    for (const engine::Ref<engine::TrailRenderer>& trail : trailRenderers)
        if (trail) trail->SetEnabled(on);
}

engine::Routine EnemyPlayerMeleeWeapon::TrailsOffAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    SetTrails(false);
}

engine::Routine EnemyPlayerMeleeWeapon::StrikeAfterDelay() {
    co_await engine::WaitSeconds{meleeStrikeDelay};
    InflictDamageToPlayer();
}

}  // namespace game
