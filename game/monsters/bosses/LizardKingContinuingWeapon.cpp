/*
 * Restarts the weapon's glow by stopping the whole attack list before playing it, so effects left
 * running by the previous shot begin anew.
 */
#include "game/monsters/bosses/LizardKingContinuingWeapon.h"

#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"LizardKingContinuingWeapon", engine::Prefabs::AddAs<LizardKingContinuingWeapon>};
}  // namespace

void LizardKingContinuingWeapon::PlayEffect(bool state) {
    EnemyBossWeaponAbstract::PlayEffect(false);
    if (state) EnemyBossWeaponAbstract::PlayEffect(true);
}

}  // namespace game
