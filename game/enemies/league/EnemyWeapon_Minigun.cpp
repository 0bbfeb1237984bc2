/*
 * Drives a burst through a chain of tweens: PrepareToFire spins the barrels up, OnSpinComplete
 * launches the pooled bullets and starts the burst tween, and OnBurstComplete begins the reload
 * and spins the barrels down. Bullets time themselves and report back through OnBulletHit. Update
 * only turns the barrels, at the speed the spin tween leaves in rotSpeedCurr.
 */
#include "game/enemies/league/EnemyWeapon_Minigun.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/PlayerController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/league/MinigunBullet_Enemy.h"
#include "game/enemies/league/PlayerEnemy.h"

namespace game {

void EnemyWeapon_Minigun::Init(Enemy* owner) {
    EnemyPlayerForearmGun::Init(owner);
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    customAimTimeTotal = continuingFiringTime;
    rpm = static_cast<float>(rounds) / continuingFiringTime * 60.0f;
    // Each shot turns the barrels by a sixth of a circle: 25 rounds in 2.25 s are about 667 rpm,
    // or 11.1 shots a second, and 11.1 * 60 degrees gives about 667 degrees a second.
    rotSpeedMax = rpm / 60.0f / 6.0f * 360.0f;
    fireDelay = continuingFiringTime / static_cast<float>(rounds);

    // Cleared first, so a repeated Init does not add to the old pool.
    bullets.clear();
    if (MinigunBullet_Enemy* prefab = bulletPrefab.Get()) {
        bullets.emplace_back(prefab);
        // A copy that cannot be made ends the pool: the burst then has fewer bullets and its
        // last one still ends the attack.
        for (int i = 1; i < rounds; ++i) {
            auto* copy = engine::Prefabs::Instantiate<MinigunBullet_Enemy>(bulletPrefabName, bulletSwapnPos.Get());
            if (!copy) break;
            bullets.emplace_back(copy);
        }
    }
    // Runs after the pool is complete, because the last flag depends on its final size. With 25
    // bullets, index 24 waits 24 * 0.09 = 2.16 s and carries the flag.
    for (int i = 0; i < static_cast<int>(bullets.size()); ++i)
        if (MinigunBullet_Enemy* b = bullets[static_cast<size_t>(i)].Get())
            b->Init(this, fireDelay * static_cast<float>(i), bulletSwapnPos.Get(),
                    i == static_cast<int>(bullets.size()) - 1);

    tweenRotateSpeed = TweenValue(speedUpTime, [this](float e) {
        rotSpeedCurr = {0.0f, 0.0f, rotSpeedFrom + rotSpeedDiff * e};
    }, &Easing::InQuad::inst);
    tweenRotateSpeed.onComplete = [this] { OnSpinComplete(); };
    tweenBurst = TweenValue(continuingFiringTime, [](float) {
        if (PlayerEnemy* robot = PlayerEnemy::inst.Get()) robot->AnimateFire(0.15f);
    });
    tweenBurst.onComplete = [this] { OnBurstComplete(); };
}

void EnemyWeapon_Minigun::SetDamageReload(float damageMultiplier, float reloadTimePercent) {
    EnemyPlayerForearmGun::SetDamageReload(damageMultiplier, reloadTimePercent);
    // With 25 rounds each bullet carries 1.5 / 25 = 6% of damageCurr.
    bulletDamage = damageCurr * bulletDamageMultiplier / static_cast<float>(rounds);
}

void EnemyWeapon_Minigun::Disable() {
    EnemyPlayerForearmGun::Disable();
    for (const engine::Ref<MinigunBullet_Enemy>& b : bullets)
        if (b) b->Disable();
}

void EnemyWeapon_Minigun::SpinTo(float speed) {
    // Starting from the current speed lets the same tween serve both spin-up and spin-down without
    // a jump.
    rotSpeedFrom = rotSpeedCurr.z;
    rotSpeedDiff = speed - rotSpeedFrom;
    tweenRotateSpeed.Start();
}

void EnemyWeapon_Minigun::PrepareToFire() {
    readyToStrike = false;  // not to be chosen again until the reload after the burst
    rotating = speedUp = true;
    rotSpeedCurr = engine::Vector3::Zero();
    SpinTo(rotSpeedMax);
}

void EnemyWeapon_Minigun::OnSpinComplete() {
    // This callback ends both spins; speedUp tells them apart, and a finished spin-down only stops
    // the barrels.
    if (!speedUp) {
        rotating = false;
        return;
    }
    for (const engine::Ref<MinigunBullet_Enemy>& b : bullets)
        if (b) b->Fire();
    if (gilzesFX) gilzesFX->Play();
    if (audioSource) audioSource->Play();
    if (firesFX) firesFX->Play();
    tweenBurst.Start();
}

void EnemyWeapon_Minigun::OnBurstComplete() {
    if (PlayerEnemy* robot = PlayerEnemy::inst.Get()) robot->ReleaseAttack();
    tweenReload.Start();
    // Must be cleared before the spin-down, or its completion would fire another burst.
    speedUp = false;
    SpinTo(0.0f);
    StopEffects();
}

void EnemyWeapon_Minigun::StopEffects() {
    if (gilzesFX) gilzesFX->Stop();
    if (audioSource) audioSource->Stop();
    if (firesFX) firesFX->Stop();
}

void EnemyWeapon_Minigun::OnBulletHit(bool lastBullet) {
    if (PlayerController* player = PlayerController::inst.Get())
        player->DealDamage(bulletDamage, bulletDamage * minDamagePercent, damageType);
    if (lastBullet)
        if (Enemy* owner = enemy.Get()) owner->OnAttackPerformed();
}

void EnemyWeapon_Minigun::OnGameover() {
    rotating = speedUp = false;
    // Breaking the spin tween keeps a burst that is still being prepared from starting.
    tweenRotateSpeed.Break();
    tweenBurst.Break();
    StopEffects();
    for (const engine::Ref<MinigunBullet_Enemy>& b : bullets)
        if (b) b->BreakFlyTween();
}

void EnemyWeapon_Minigun::Update() {
    if (!rotating || !barrelsTransform) return;
    barrelsTransform->SetLocalEulerAngles(barrelsTransform->LocalEulerAngles() + rotSpeedCurr * engine::Time::DeltaTime());
}

}  // namespace game
