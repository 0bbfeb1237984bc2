#pragma once
// The league robot's automatic gun. Preparing the attack spins the barrels up for 0.8 s; then it
// fires a fixed burst of 25 pooled bullets on its own, 0.09 s apart, each dealing a share of
// 1.5 x the damage, and asks the robot to release the attack when the 2.25 s burst is over.
// The robot's own release never starts nor shortens the burst; the last bullet's landing ends
// the attack. A game over stops the bullets still waiting; those in the air land.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/core/TweenValue.h"
#include "game/enemies/league/EnemyPlayerForearmGun.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class MinigunBullet_Enemy;

class EnemyWeapon_Minigun : public EnemyPlayerForearmGun {
public:
    void Update() override;

    void Init(Enemy* owner) override;
    void SetDamageReload(float damageMultiplier, float reloadTimePercent) override;
    void Disable() override;
    void PrepareToFire() override;
    void Fire() override {}
    void OnGameover() override;
    void OnBulletHit(bool lastBullet);

    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Transform> barrelsTransform;
    engine::Ref<engine::Transform> bulletSwapnPos;
    engine::Ref<MinigunBullet_Enemy> bulletPrefab;  // also bullet 0
    std::string bulletPrefabName = "MinigunBullet_Enemy";  // the registry's copies of it
    engine::Ref<engine::ParticleSystem> firesFX;
    engine::Ref<engine::ParticleSystem> gilzesFX;
    int rounds = 25;
    float continuingFiringTime = 2.25f;
    float speedUpTime = 0.8f;
    float bulletDamageMultiplier = 1.5f;
    float fireDelay = 0.09f;
    float rpm = 0.0f;
    float rotSpeedMax = 0.0f;
    float bulletDamage = 0.0f;
    std::vector<engine::Ref<MinigunBullet_Enemy>> bullets;
    float rotSpeedFrom = 0.0f;
    float rotSpeedDiff = 0.0f;
    engine::Vector3 rotSpeedCurr;
    bool rotating = false;
    bool speedUp = false;
    TweenValue tweenRotateSpeed;
    TweenValue tweenBurst;

private:
    void SpinTo(float speed);
    void OnSpinComplete();
    void OnBurstComplete();
    void StopEffects();
};

}  // namespace game
