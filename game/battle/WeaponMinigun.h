#pragma once
// The minigun: while armed it fires a burst of pooled bullets at its rounds per minute, cannot be
// stopped before its minimum firing time, and reloads once its magazine is empty. Its pool
// holds at least the magazine, made before the fight, so firing creates nothing.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "game/battle/WeaponFireAbstract.h"

namespace game {

class MinigunBullet;

class WeaponMinigun : public WeaponFireAbstract {
public:
    static constexpr int kPoolSize = 25;

    void Update() override;

    void Init() override;
    void OnGoActive() override;
    float GetOneStrikeDamage() override;
    void Prepare(bool handRight) override;
    void SetArmedPosPercent(float p) override;
    void SetOverrideHandBones() override;
    void OnAttackPrepare() override;
    void Disable() override;
    void PreparedFire() override;
    void Fire() override;
    void QuickLoad() override;
    void OnGameOver() override;
    // A bullet left the muzzle.
    void BulletIsShot();

    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Transform> barrelsTransform;
    engine::Ref<engine::Renderer> barrelsRenderer;
    engine::Ref<engine::Transform> bulletSwapnPos;
    engine::Ref<MinigunBullet> bulletPrefab;
    std::string bulletPrefabName = "MinigunBullet";  // the registry's copies of bulletPrefab
    std::vector<engine::Ref<MinigunBullet>> bullets;
    float bulletDamage = 0.0f;
    float rpm = 700.0f;
    float rotSpeedMax = 0.0f;  // degrees per second
    float rotSpeedFrom = 0.0f;
    float rotSpeedDiff = 0.0f;
    engine::Vector3 rotSpeedCurr;
    int rounds = kPoolSize;
    bool rotating = false;
    TweenValue tweenBurst;
    float fireDelay = 0.0f;
    float minTimeFiring = 0.5f;
    bool allowToStopFiring = false;
    bool requestedStopFiring = false;
    int roundsTotal = 0;
    int roundsShot = 0;
    engine::Ref<engine::ParticleSystem> firesFX;
    engine::Ref<engine::ParticleSystem> gilzesFX;
    std::vector<engine::AudioClipRef> gilzesSounds;
    bool playGilzesSound = false;
    float gilzaSoundVolume = 0.4f;
    bool gameStateIsPrepare = false;
    engine::Vector3 forearmMinimizedBoneScale{1.0f, 0.45f, 1.0f};
    engine::Vector3 handBoneScaleFrom;
    engine::Vector3 handBoneScaleDiff;
    engine::Vector3 forearmBoneScaleFrom;
    engine::Vector3 forearmBoneScaleDiff;
    bool handMinimizing = false;
    TweenValue tweenHandMinimize;

private:
    void AddBullet();
    void GrowPool(int size);
    void OnBurstEnd();
    void OnStopAllowed();
    void HandBackToNormal();
    void StartHandTween(engine::Vector3 handTo, engine::Vector3 forearmTo);
    void BreakWaitingBullets();
    engine::Routine CaseSounds();
    bool HandRight() const { return armedToHandRight; }
};

}  // namespace game
