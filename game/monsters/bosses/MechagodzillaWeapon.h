#pragma once
// The mecha monster's one weapon: a bullet, made once and reused, that starts slowly and
// speeds up (InQuart) toward the camera's projectile target, following it as it moves, and
// reports the charged attack's hit on arrival; and the glows of every attack kind.
#include "engine/math/Vector3.h"
#include "game/core/TweenValue.h"
#include "game/monsters/bosses/EnemyBossWeaponAbstract.h"

namespace game {

class Bullet;

class MechagodzillaWeapon : public EnemyBossWeaponAbstract {
public:
    void Start() override { SetUpFlight(); }
    void Shot() override;
    void BreakAttack() override;

    engine::Ref<engine::Transform> transform;
    engine::Vector3 posFrom;
    TweenValue tweenShot;
    Effects _fireBreatheWeapoEffects;
    engine::Ref<Bullet> _currentBullet;

protected:
    const Effects* EffectsOf(EnemyBossAttackType attackType) const override;

private:
    void FlightStep(float v);
    void SetUpFlight();
    bool inited = false;
};

}  // namespace game
