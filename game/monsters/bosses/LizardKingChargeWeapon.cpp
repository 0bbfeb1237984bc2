/*
 * Ends the flight of the charged attack's missile: it reports the hit to the boss, then breaks the
 * missile and plays the explosion.
 */
#include "game/monsters/bosses/LizardKingChargeWeapon.h"

#include "engine/resources/Prefabs.h"
#include "game/core/Easing.h"
#include "game/monsters/bosses/BossMissile.h"
#include "game/monsters/bosses/EnemyBossAbstract.h"
#include "game/monsters/bosses/EnemySoundManagerAbstract.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"LizardKingChargeWeapon", engine::Prefabs::AddAs<LizardKingChargeWeapon>};
}  // namespace

const Easing* LizardKingChargeWeapon::FlightEasing() const {
    return &Easing::Linear::inst;
}

void LizardKingChargeWeapon::OnArrived(BossMissile& missile) {
    // The hit goes in as an unavoidable Projectile, not as ChargedUnavoidable. Without a boss only
    // the hit is dropped.
    if (EnemyBossAbstract* boss = enemyBossAbstract())
        boss->InflictDamageToThePlayer(EnemyBossAttackType::Projectile, true);
    missile.Explosion();
    EnemySoundManagerAbstract::PlaySource(_explosionSound.Get());
}

}  // namespace game
