/*
 * Turns a shot directly into a hit on the player, with no missile in between, and lights a single
 * effect as its glow.
 */
#include "game/monsters/bosses/LizardKingComboWeapon.h"

#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "game/monsters/bosses/EnemyBossAbstract.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"LizardKingComboWeapon", engine::Prefabs::AddAs<LizardKingComboWeapon>};
}  // namespace

void LizardKingComboWeapon::Shot() {
    if (EnemyBossAbstract* boss = enemyBossAbstract()) boss->InflictDamageToThePlayer(_attackType, false);
}

void LizardKingComboWeapon::PlayEffect(bool state) {
    // Stopping covers the whole list, since an effect started earlier need not be the highest one
    // now.
    if (!state) {
        EnemyBossWeaponAbstract::PlayEffect(false);
        return;
    }
    engine::ParticleSystem* highest = nullptr;
    // On equal heights the earlier effect wins: with 1, 3 and 3 the second plays.
    for (const engine::Ref<engine::ParticleSystem>& fx : _attackWeapoEffects)
        if (fx && (!highest || fx->GetTransform().Position().y > highest->GetTransform().Position().y))
            highest = fx.Get();
    if (highest) highest->Play();
}

}  // namespace game
