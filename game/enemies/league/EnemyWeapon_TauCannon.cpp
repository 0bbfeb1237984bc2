/*
 * Sequences the cannon by tweens that meet in the preparingFire flag and the wing speed.
 * PrepareToFire spins the wings and, after a wait, starts the charge; Fire ends both, opens the
 * wings and sends the projectile off; OnProjectileHit deals the damage and brings the projectile
 * home. A cancelled attack or a game over goes through StopCharging, which leaves a projectile
 * already in flight to land.
 */
#include "game/enemies/league/EnemyWeapon_TauCannon.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/PlayerController.h"
#include "game/battle/WeaponPool.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/Enemy.h"

namespace game {

void EnemyWeapon_TauCannon::Init(Enemy* owner) {
    EnemyPlayerForearmGun::Init(owner);
    SetChargePitch();
    // This tween has no step: it is a timer whose start and end play the two charge sounds, and
    // only while the shot is still being prepared.
    tweenChargeUp = TweenValue(chargeUpTime, nullptr);
    tweenChargeUp.onStart = [this] {
        if (preparingFire && chargeSource) chargeSource->Play();
    };
    tweenChargeUp.onComplete = [this] {
        if (preparingFire && chargedSource) chargedSource->Play();
    };
    tweenWingsRotate = TweenValue(1.0f, [this](float v) {
        wingsRotSpeedCurr = wingsRotSpeedFrom + wingsRotSpeedDiff * v;
    });
    tweenWingsRotate.onStart = [this] {
        wingsRotate = true;
        wingsRotSpeedFrom = 0.0f;
        wingsRotSpeedDiff = wingsRotSpeedMax;
    };
    // The tween gets a raw pointer to the easing, so the member must keep the curve alive as long
    // as the tween may run.
    wingsOpenEasing = std::make_unique<Easing::Curve>(curveWingsOpen);
    tweenWingsOpen = TweenValue(1.0f, [this](float e) {
        if (wingsSmr) wingsSmr->SetBlendShapeWeight(0, 100.0f * e);
        // The speed fades as the wings open: from 1080, an eased value of 0.25 leaves 810 degrees
        // a second.
        wingsRotSpeedCurr = wingsRotSpeedFrom * (1.0f - e);
    }, wingsOpenEasing.get());
    tweenWingsOpen.onStart = [this] { wingsRotSpeedFrom = wingsRotSpeedCurr; };
    tweenWingsOpen.onComplete = [this] { wingsRotate = false; };
    tweenProjectileFly = TweenValue(0.25f, [this](float v) {
        if (projectileTransform) projectileTransform->SetPosition(projectilePosFrom + projectilePosDiff * v);
    });
    tweenProjectileFly.onComplete = [this] { OnProjectileHit(); };
}

void EnemyWeapon_TauCannon::SetChargePitch() {
    // A shorter charge plays higher: 2.5 s gives pitch 1, the default 2 s gives 1 + 0.75 * 0.5 /
    // 1.5 = 1.25, and 1 s gives 1.75.
    if (chargeSource) chargeSource->pitch = 1.0f + 0.75f * (2.5f - chargeUpTime) / 1.5f;
}

void EnemyWeapon_TauCannon::SetDamageReload(float damageMultiplier, float reloadTimePercent) {
    EnemyPlayerForearmGun::SetDamageReload(damageMultiplier, reloadTimePercent);
    damageMin = damageCurr;
    SetChargePitch();
}

void EnemyWeapon_TauCannon::PrepareToFire() {
    preparingFire = true;
    damageCurrCalculated = damageMin;
    tweenWingsRotate.Start();
    StartRoutine(ChargeAfterSpinUp());
}

engine::Routine EnemyWeapon_TauCannon::ChargeAfterSpinUp() {
    co_await engine::WaitSeconds{0.5f};
    // The flag is read again after the wait, because the shot may have been fired or cancelled
    // meanwhile. The charged sound thus comes 0.5 + 2 = 2.5 s after PrepareToFire.
    if (preparingFire) tweenChargeUp.Start();
}

void EnemyWeapon_TauCannon::Fire() {
    EnemyPlayerForearmGun::Fire();
    preparingFire = false;
    if (projectileTransform) {
        // Detached with its world pose kept, so the flight no longer follows the robot's arm.
        projectileTransform->SetParent(WeaponPool::Parent(), true);
        projectilePosFrom = projectileTransform->Position();
        projectilePosDiff = projectileTransform->Forward() * 3.0f;
    }
    tweenProjectileFly.Start();
    // The spin-up must stop before the opening starts, since both tweens write wingsRotSpeedCurr;
    // the opening then slows down from whatever speed was reached.
    tweenWingsRotate.Break();
    BreakCharge();
    tweenWingsOpen.Start();
    if (chargedSource) chargedSource->Stop();
    if (projectileFX) projectileFX->Play(true);
    for (const engine::Ref<engine::Transform>& piece : projectileTransforms)
        if (piece) piece->localScale = projectileScaleMin;
    if (projectileHitTransform) projectileHitTransform->localScale = hitScaleMin;
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySoundFX(fireClip, 1.5f, 1, 0.5f);
}

void EnemyWeapon_TauCannon::OnProjectileHit() {
    if (PlayerController* player = PlayerController::inst.Get())
        player->DealDamage(damageCurrCalculated, damageCurrCalculated * minDamagePercent, damageType);
    // Reported even when there is no player or projectile model, so the attack can end.
    if (Enemy* owner = enemy.Get()) owner->OnAttackPerformed();
    if (!projectileTransform) return;
    // The hit effect stays where the projectile struck while the projectile goes home.
    if (projectileHit_FX) {
        projectileHit_FX->GetTransform().SetPosition(projectileTransform->Position());
        projectileHit_FX->Play(true);
    }
    projectileTransform->SetParent(&GetTransform(), false);
    projectileTransform->localPosition = projectileLocalPosStd;
    projectileTransform->SetLocalEulerAngles(engine::Vector3::Zero());
    projectileTransform->localScale = engine::Vector3::One();
    if (projectileFX) {
        projectileFX->Stop(true);
        projectileFX->Clear(true);
    }
}

void EnemyWeapon_TauCannon::BreakCharge() {
    // A charge that is not running has nothing to stop; the sound of a completed one is stopped
    // separately by the callers.
    if (!tweenChargeUp.IsActive()) return;
    tweenChargeUp.Break();
    if (chargeSource) chargeSource->Stop();
}

void EnemyWeapon_TauCannon::StopCharging() {
    preparingFire = false;
    tweenWingsRotate.Break();
    BreakCharge();
    // Stops the wings at once, unlike Fire, which lets them slow down while opening.
    wingsRotate = false;
    if (chargedSource) chargedSource->Stop();
}

void EnemyWeapon_TauCannon::Update() {
    if (!wingsRotate || !wingsTransform) return;
    engine::Vector3 e = wingsTransform->LocalEulerAngles();
    e.z += wingsRotSpeedCurr * engine::Time::DeltaTime();
    wingsTransform->SetLocalEulerAngles(e);
}

}  // namespace game
