/*
 * Gives this weapon its ease-out flight curve and, when the missile arrives, deals the short
 * attack's damage and explodes the missile.
 */
#include "game/monsters/bosses/LizardKingShortWeapon.h"

#include "engine/resources/Prefabs.h"
#include "game/core/Easing.h"
#include "game/monsters/bosses/BossMissile.h"
#include "game/monsters/bosses/EnemyBossAbstract.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"LizardKingShortWeapon", engine::Prefabs::AddAs<LizardKingShortWeapon>};
}  // namespace

const Easing* LizardKingShortWeapon::FlightEasing() const {
    return &Easing::OutQuart::inst;
}

void LizardKingShortWeapon::OnArrived(BossMissile& missile) {
    // Without a boss only the damage is skipped; the missile still explodes.
    if (EnemyBossAbstract* boss = enemyBossAbstract()) boss->InflictDamageToThePlayer(EnemyBossAttackType::Short, true);
    missile.Explosion();
}

}  // namespace game
