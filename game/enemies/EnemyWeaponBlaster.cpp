/*
 * Shows the projectile only around its flight: Fire switches it on before launching, and OnLanded
 * hides it and puts it back under the weapon. Enable and Disable make the same reset and toggle
 * the weapon's mesh. They do not call the base, so the weapon's game object keeps its active
 * state.
 */
#include "game/enemies/EnemyWeaponBlaster.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/battle/KaboomFx.h"
#include "game/core/SoundPlayer.h"

namespace game {

void EnemyWeaponBlaster::Enable(bool /*handRight*/) {
    if (meshRenderer) meshRenderer->SetEnabled(true);
    if (projectile) projectile->SetActive(false);
    RestoreProjectile();
}

void EnemyWeaponBlaster::Disable() {
    if (meshRenderer) meshRenderer->SetEnabled(false);
    if (projectile) projectile->SetActive(false);
    RestoreProjectile();
}

void EnemyWeaponBlaster::Fire() {
    if (projectile) projectile->SetActive(true);
    Launch();
    // Without an fxTransform the effect plays at the weapon's own position.
    if (KaboomFx* fx = KaboomFx::inst.Get())
        fx->Fire(fxTransform ? fxTransform->Position() : GetTransform().Position(), 1.0f, true);
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayCannonShot();
}

void EnemyWeaponBlaster::OnLanded() {
    if (projectile) projectile->SetActive(false);
    RestoreProjectile();
}

}  // namespace game
