/*
 * Cycles one bullet between hidden, waiting and flying. Fire puts it back on the spawn point and
 * starts the delayed tween, Launch shows and detaches it when the delay ends, and the tween's end
 * hides it before telling the gun. flyStageOne is true only during the wait.
 */
#include "game/enemies/league/MinigunBullet_Enemy.h"

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "game/battle/WeaponPool.h"
#include "game/enemies/league/EnemyWeapon_Minigun.h"

namespace game {

void MinigunBullet_Enemy::Init(EnemyWeapon_Minigun* gun, float delay, engine::Transform* spawn, bool last) {
    minigun = gun;
    spawnTransform = spawn;
    lastBullet = last;
    GetTransform().SetParent(spawn, false);
    tweenFly = TweenValue(0.15f, [this](float p) { GetTransform().SetPosition(posFrom + posDiff * p); });
    flyDelay = delay;
    tweenFly.onStartDelayComplete = [this] { Launch(); };
    tweenFly.onComplete = [this] {
        const bool last = lastBullet;
        Disable();
        if (EnemyWeapon_Minigun* g = minigun.Get()) g->OnBulletHit(last);
    };
    Disable();
}

void MinigunBullet_Enemy::Fire() {
    engine::Transform& t = GetTransform();
    t.SetParent(spawnTransform.Get(), false);
    // Each shot is scattered by up to 0.44 to either side on both axes, so the burst does not fly
    // along one line.
    t.localPosition = {engine::Random::Range(-spawnPosRange, spawnPosRange),
                       engine::Random::Range(-spawnPosRange, spawnPosRange), 0.0f};
    t.SetLocalEulerAngles(engine::Vector3::Zero());
    t.localScale = engine::Vector3::One();
    flyStageOne = true;
    tweenFly.Start(flyDelay);
}

void MinigunBullet_Enemy::Launch() {
    flyStageOne = false;
    GetGameObject().SetActive(true);
    engine::Transform& t = GetTransform();
    // The start is read only now: while waiting, the bullet stays a child of the spawn point and
    // follows the gun's movement.
    t.SetParent(WeaponPool::Parent(), true);
    posFrom = t.Position();
    posDiff = t.Forward() * 2.5f;
}

void MinigunBullet_Enemy::Disable() {
    tweenFly.Break();
    flyStageOne = false;
    GetGameObject().SetActive(false);
}

void MinigunBullet_Enemy::BreakFlyTween() {
    if (flyStageOne) {
        tweenFly.Break();
        flyStageOne = false;
    }
}

}  // namespace game
