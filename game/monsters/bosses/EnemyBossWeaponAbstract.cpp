/*
 * Switches particle effects on or off for a boss's weapon, either the list that belongs to an
 * attack kind or the general attack list, which no kind leads to.
 */
#include "game/monsters/bosses/EnemyBossWeaponAbstract.h"

#include "engine/render/ParticleSystem.h"
#include "game/monsters/bosses/EnemyBossAbstract.h"

namespace game {

void EnemyBossWeaponAbstract::enemyBossAbstract(EnemyBossAbstract* boss) {
    _enemyBossAbstract = boss;
}

const EnemyBossWeaponAbstract::Effects* EnemyBossWeaponAbstract::EffectsOf(EnemyBossAttackType attackType) const {
    switch (attackType) {
        case EnemyBossAttackType::Combo: return &_comboAttackWeapoEffects;
        case EnemyBossAttackType::Continuing: return &_continuingAttackWeapoEffects;
        case EnemyBossAttackType::ChargedUnavoidable: return &_chargeAttackWeapoEffects;
        case EnemyBossAttackType::Counter: return &_counterAttackWeapoEffects;
        // Tail blow, fire breath, short and projectile have no list here, so playing effects for
        // them does nothing unless a subclass overrides this lookup.
        default: return nullptr;
    }
}

void EnemyBossWeaponAbstract::PlayEffects(EnemyBossAttackType attackType, bool state) {
    if (const Effects* list = EffectsOf(attackType)) PlayEffects(*list, state);
}

void EnemyBossWeaponAbstract::PlayEffects(const Effects& particles, bool state) {
    for (const engine::Ref<engine::ParticleSystem>& fx : particles) {
        // An empty slot is passed over, and the effects after it still play or stop.
        if (!fx) continue;
        if (state)
            fx->Play();
        else
            fx->Stop();
    }
}

void EnemyBossWeaponAbstract::PlayEffect(bool state) {
    PlayEffects(_attackWeapoEffects, state);
}

}  // namespace game
