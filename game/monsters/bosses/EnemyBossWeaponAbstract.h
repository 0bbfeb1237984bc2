#pragma once
// A boss's weapon: readies a missile at its shot point, flies it and reports its arrival to the
// boss with an attack kind, or plays the attack's glowing effects. The boss calls it from its
// animation's spawn, shot and effect events, and at a charge break or knock-out. A break only
// stops effects: a missile already in the air still arrives and reports (the player ignores
// hits outside the fight).
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/monsters/bosses/EnemyBossAttackType.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EnemyBossAbstract;

class EnemyBossWeaponAbstract : public engine::Behaviour {
public:
    using Effects = std::vector<engine::Ref<engine::ParticleSystem>>;

    virtual void Shot() = 0;
    virtual void SpawnMissile() {}
    virtual void BreakAttack() = 0;
    virtual void PlayEffects(EnemyBossAttackType attackType, bool state);
    virtual void PlayEffects(const Effects& particles, bool state);
    virtual void PlayEffect(bool state);

    EnemyBossAttackType AttackType() const { return _attackType; }
    EnemyBossAbstract* enemyBossAbstract() const { return _enemyBossAbstract.Get(); }
    void enemyBossAbstract(EnemyBossAbstract* boss);

    EnemyBossAttackType _attackType = EnemyBossAttackType::Combo;
    Effects _attackWeapoEffects;
    engine::Ref<engine::Transform> _attackShotPoint;
    float _missileMoveDuration = 1.0f;
    std::string _bulletPrefab;
    engine::Ref<engine::Transform> _continuingAttackShotPoint;
    Effects _comboAttackWeapoEffects;
    Effects _continuingAttackWeapoEffects;
    Effects _chargeAttackWeapoEffects;
    Effects _counterAttackWeapoEffects;
    engine::Ref<EnemyBossAbstract> _enemyBossAbstract;

protected:
    // The list PlayEffects plays for a kind; none for kinds without one.
    virtual const Effects* EffectsOf(EnemyBossAttackType attackType) const;
};

}  // namespace game
