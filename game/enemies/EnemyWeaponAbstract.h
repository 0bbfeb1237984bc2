#pragma once
// The base of every enemy weapon: its damage, its reload, the hand it sits in, and the damage it
// deals to the player. Monsters fire their blaster or rocket from their own attack loop; the
// league robot picks a ready weapon for each attack. Both drive it through the virtual
// operations below.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"
#include "game/enemies/DamageType.h"
#include "game/enemies/PlayerEnemyWeaponType.h"

namespace engine {
class Transform;
}

namespace game {

class Enemy;

class EnemyWeaponAbstract : public engine::Behaviour {
public:
    virtual void Init(Enemy* owner);
    // reloadTimePercent is clamped to 0..1 along the reload range.
    virtual void SetDamageReload(float damageMultiplier, float reloadTimePercent);
    virtual void Enable(bool handRight);
    virtual void Disable();
    virtual void PrepareToFire() {}
    virtual void Fire();
    virtual void OnAttackCancelled() {}
    virtual void OnGameover() {}
    virtual void InflictDamageToPlayer();
    virtual void OnTease(bool& /*dontDoDefaultTeaseSound*/) {}

    void ParentTo(engine::Transform* parent);

    static constexpr float meleeStrikeDelay = 0.2f;
    float damage = 0.0f;
    float minDamagePercent = 0.5f;
    float damageCurr = 0.0f;
    float reloadTimeFrom = 1.0f;
    float reloadTimeTo = 1.0f;
    TweenValue tweenReload;
    bool readyToStrike = false;
    engine::Vector3 posStd;
    engine::Vector3 rotStd;
    PlayerEnemyWeaponType weaponType = PlayerEnemyWeaponType::FIST;
    DamageType damageType = DamageType::ENEMY_PLAYER;
    float customAimTimeTotal = 0.0f;
    bool hidingHand = false;
    engine::Vector3 scaleStd{1.0f, 1.0f, 1.0f};
    engine::Ref<Enemy> enemy;
    bool armedToHandRight = false;
};

}  // namespace game
