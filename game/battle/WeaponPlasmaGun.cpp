/*
 * Runs a shot as a chain of tweens that share the damage, hand scale and projectile fields.
 * OnAttackPrepare shrinks the hand and spins the wings, PreparedFire starts the charge once the
 * gun is up, and Fire breaks both, launches the projectile and starts the reload. When the flight
 * ends, its handler either scores a hit or sends the projectile further, and lets the hand grow
 * back. OnGoActive must come before the first attack, since it reads the specs and sets the tween
 * times. QuickLoad drops an attack that has not been fired.
 */
#include "game/battle/WeaponPlasmaGun.h"
#include "game/ui/TutorialController.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/ChargeFill.h"
#include "game/battle/MainCamera.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/battle/SliderParent.h"
#include "game/battle/WeaponPool.h"
#include "game/core/SoundPlayer.h"
#include "game/core/VibrationUnit.h"

namespace game {

using CT = EquipmentSpecCompareType;

namespace {
constexpr float kHandTweenTime = 0.5f;
constexpr float kFlyTime = 0.25f;
// A miss flies kMissStretch times the first path in five times kFlyTime (5 * 0.25 = 1.25), so the
// projectile keeps its average speed. Change the three together.
constexpr float kMissFlyTime = 1.25f;
constexpr float kMissStretch = 5.0f;
constexpr float kMissAimDistance = 12.0f;
// Below this a long charge's hum would turn inaudible or invalid.
constexpr float kMinChargePitch = 0.1f;
}  // namespace

void WeaponPlasmaGun::Init() {
    WeaponFireAbstract::Init();
    tweenChargeUp = TweenValue(1.0f, [this](float v) {
        // Linear in v: with damages of 10 and 30, half a charge gives 10 + 20 * 0.5 = 20. Fire and
        // the hit use whatever value was reached last.
        damageCurr = damageMin + damageDiff * v;
        const engine::Color color = lightningColorGradient.Evaluate(v);
        for (const auto& material : lightningMaterials)
            if (material) material->color = color;
        if (ChargeFill* gauge = ChargeFill::inst.Get()) gauge->SetPercent(v);
    });
    tweenChargeUp.onStart = [this] {
        SetLightning(true);
        if (preparingFire && chargeSource) chargeSource->Play();
    };
    // Both Fire and QuickLoad break the charge, so the charging sound ends here for either.
    tweenChargeUp.onBreak = [this] {
        if (chargeSource) chargeSource->Stop();
    };
    tweenChargeUp.onComplete = [this] {
        // The full-charge sound is played only while the attack is still being prepared; Fire and
        // QuickLoad stop it.
        if (preparingFire && chargedSource) chargedSource->Play();
    };
    tweenWingsRotate =
        TweenValue(1.0f, [this](float v) { wingsRotSpeedCurr = wingsRotSpeedFrom + wingsRotSpeedDiff * v; });
    tweenWingsRotate.onStart = [this] {
        wingsRotate = true;
        wingsRotSpeedFrom = 0.0f;
        wingsRotSpeedDiff = wingsRotSpeedMax;
    };
    wingsOpenEasing = std::make_unique<Easing::Curve>(curveWingsOpen);
    tweenWingsOpen = TweenValue(
        1.0f,
        [this](float v) {
            if (wingsSmr && wingsSmr->BlendShapeCount() > 0) wingsSmr->SetBlendShapeWeight(0, v * 100.0f);
            wingsRotSpeedCurr = wingsRotSpeedFrom + wingsRotSpeedDiff;
        },
        wingsOpenEasing.get());
    tweenWingsOpen.onStart = [this] {
        wingsRotSpeedFrom = wingsRotSpeedCurr;
        wingsRotSpeedDiff = -wingsRotSpeedCurr;
        SetLightning(false);
    };
    tweenWingsOpen.onComplete = [this] { wingsRotate = false; };
    // Moves in world space, because Fire first takes the projectile off the gun. The time given
    // here is replaced before each flight.
    tweenProjectileFly = TweenValue(0.275f, [this](float v) {
        if (projectileTransform) projectileTransform->SetPosition(projectilePosFrom + projectilePosDiff * v);
    });
    tweenProjectileFly.onComplete = [this] { OnProjectileArrived(); };
    tweenHandMinimize = TweenValue(
        kHandTweenTime,
        [this](float v) {
            PlayerRobot* robot = PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr;
            if (!robot) return;
            robot->OverrideForearmScale(armedToHandRight, true,
                                        forearmBoneScaleFrom + forearmBoneScaleDiff * v);
            robot->OverrideHandScale(armedToHandRight, true, handBoneScaleFrom + handBoneScaleDiff * v);
        },
        &Easing::InOutQuad::inst);
    tweenHandMinimize.lateUpdate = true;
    tweenHandMinimize.onComplete = [this] {
        // After shrinking, the overrides must stay on to keep the hand hidden; only the way back
        // to full size releases them.
        if (handMinimizing) return;
        if (PlayerRobot* robot =
                PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr) {
            robot->OverrideForearmScale(armedToHandRight, false, engine::Vector3::One());
            robot->OverrideHandScale(armedToHandRight, false, engine::Vector3::One());
        }
    };
    // The gun starts out hidden until Prepare shows it.
    Disable();
}

void WeaponPlasmaGun::SetLightning(bool play) {
    for (const auto& fx : lightningFXs) {
        if (!fx) continue;
        if (play) {
            fx->Play();
        } else {
            fx->Stop();
        }
    }
}

void WeaponPlasmaGun::OnGoActive() {
    damageMin = Spec(CT::Damage) / DAMAGE_DISPLAY_SCALE;
    damageMax = Spec(CT::Charged) / DAMAGE_DISPLAY_SCALE;
    chargeUpTime = Spec(CT::Charge_time);
    reloadTime = Spec(CT::Reload);
    tweenReload.SetTime(reloadTime);
    tweenChargeUp.SetTime(chargeUpTime);
    const PlayerController* player = PlayerController::inst.Get();
    // The wings start in OnAttackPrepare but the charge waits for the raised gun, so their spin-up
    // covers the raising time as well as the charge time.
    tweenWingsRotate.SetTime(chargeUpTime + (player ? player->firePrepareTime : 0.6666667f));
    damageDiff = damageMax - damageMin;
    if (chargeSource)
        chargeSource->pitch = std::max(kMinChargePitch, 1.0f + 0.75f * (2.5f - chargeUpTime) / 1.5f);
    if (PlayerRobot* robot = PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr) {
        robot->OverrideForearmScale(armedToHandRight, false, engine::Vector3::One());
        robot->OverrideHandScale(armedToHandRight, false, engine::Vector3::One());
    }
}

// Averages an uncharged and a full shot, so specs that scale to 10 and 30 give 20. It reads the
// specs itself and can therefore be called before OnGoActive.
float WeaponPlasmaGun::GetOneStrikeDamage() {
    damageMin = Spec(CT::Damage) / DAMAGE_DISPLAY_SCALE;
    damageMax = Spec(CT::Charged) / DAMAGE_DISPLAY_SCALE;
    return (damageMin + damageMax) / 2.0f;
}

void WeaponPlasmaGun::Prepare(bool handRight) {
    WeaponFireAbstract::Prepare(handRight);
    if (wingsSmr) wingsSmr->SetEnabled(true);
    SetArmedPosPercent(1.0f);
}

// Sets at once the same scales that the hand tween reaches in OnAttackPrepare: the hand bone at
// zero and the forearm shortened.
void WeaponPlasmaGun::SetOverrideHandBones() {
    if (PlayerRobot* robot = PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr) {
        robot->OverrideForearmScale(armedToHandRight, true, forearmMinimizedBoneScale);
        robot->OverrideHandScale(armedToHandRight, true, engine::Vector3::Zero());
    }
}

void WeaponPlasmaGun::Disable() {
    WeaponFireAbstract::Disable();
    if (wingsSmr) wingsSmr->SetEnabled(false);
}

void WeaponPlasmaGun::StartHandTween(engine::Vector3 handTo, engine::Vector3 forearmTo) {
    const PlayerRobot* robot = PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr;
    // Starting from the current scales lets a tween that reverses halfway go on without a jump.
    // Both differences must be set before Start, as the tween's steps read them.
    handBoneScaleFrom = robot ? robot->GetHandBoneScale(armedToHandRight) : engine::Vector3::One();
    forearmBoneScaleFrom = robot ? robot->GetForearmBoneScale(armedToHandRight) : engine::Vector3::One();
    handBoneScaleDiff = handTo - handBoneScaleFrom;
    forearmBoneScaleDiff = forearmTo - forearmBoneScaleFrom;
    tweenHandMinimize.Start();
}

void WeaponPlasmaGun::OnAttackPrepare() {
    if (TutorialController* tutorial = TutorialController::inst.Get()) tutorial->CheckChargeGunTutorial();
    preparingFire = true;
    // Must be set before the tween ends, since its completion handler uses it to decide whether to
    // release the overrides.
    handMinimizing = true;
    StartHandTween(engine::Vector3::Zero(), forearmMinimizedBoneScale);
    // A shot released before the gun is up then does the minimum damage, not what the last charge
    // left here.
    damageCurr = damageMin;
    tweenWingsRotate.Start();
    if (ChargeFill* gauge = ChargeFill::inst.Get()) {
        gauge->ShowUp();
        gauge->SetPercent(0.0f);
    }
}

void WeaponPlasmaGun::PreparedFire() {
    // The button may have been released while the gun was still rising; Fire or QuickLoad has then
    // cleared the flag and no charge may start.
    if (preparingFire) tweenChargeUp.Start();
}

// Works from damageCurr and not from the tween, so Fire can still ask for it after breaking the
// charge.
float WeaponPlasmaGun::ChargeFraction() const {
    if (damageMax == damageMin) return 0.0f;
    return Tween::GetValuePercent(damageMin, damageMax, damageCurr, false);
}

void WeaponPlasmaGun::Fire() {
    tweenReload.Start();
    preparingFire = false;
    engine::Transform* projectile = projectileTransform.Get();
    ObservableParent* aim = ObservableParent::inst.Get();
    if (projectile) {
        // Moved to the pool, the projectile no longer follows the hand. Its start position is read
        // after the move.
        if (engine::Transform* pool = WeaponPool::Parent()) projectile->SetParent(pool, true);
        projectilePosFrom = projectile->Position();
        engine::Vector3 target;
        // With nothing under the aim the target is a point straight ahead at kMissAimDistance;
        // with no aim object the path has zero length.
        if (!aim || !aim->GetRaycastPos(target))
            target =
                aim ? aim->GetTransform().TransformPoint({0.0f, 0.0f, kMissAimDistance}) : projectilePosFrom;
        projectilePosDiff = target - projectilePosFrom;
    }
    projectileFlyStageOne = true;
    tweenWingsRotate.Break();
    tweenChargeUp.Break();
    // Set again for each shot, because a miss leaves the longer time in the tween.
    tweenProjectileFly.SetTime(kFlyTime);
    tweenProjectileFly.Start();
    tweenWingsOpen.Start();
    if (chargedSource) chargedSource->Stop();
    for (const auto& fx : projectileFXs)
        if (fx) fx->Play();
    if (ChargeFill* gauge = ChargeFill::inst.Get()) gauge->HideDown();
    // One fraction scales all the effects below: at 0.5 the shake is 1.5, the recoil 1.05 and the
    // projectile parts are 4.5 wide, from 3 + 3 * 0.5.
    const float f = ChargeFraction();
    if (MainCamera* camera = MainCamera::inst.Get()) camera->EnableShaking(1.0f + f, true, -1.0f);
    if (PlayerController* player = PlayerController::inst.Get()) player->Recoil(0.8f + 0.5f * f);
    if (SliderParent* slider = SliderParent::inst.Get()) slider->SlideTo(-1.0f, 0.1f, true, 0.55f);
    for (const auto& part : projectileTransforms)
        if (part) part->localScale = projectileScaleMin + projectileScaleDiff * f;
    if (projectileHitTransform) projectileHitTransform->localScale = hitScaleMin + hitScaleDiff * f;
    VibrationUnit::Vibrate(10);
    if (SoundPlayer::inst) SoundPlayer::inst->PlaySoundFX(fireClip, 1.5f, uint8_t{1}, 0.5f);
}

// Ends both legs of the flight. The first leg tests for a hit and, on a miss, starts the second,
// which ends with the projectile back on the gun.
void WeaponPlasmaGun::OnProjectileArrived() {
    if (!projectileFlyStageOne) {
        RestoreProjectile();
        return;
    }
    if (PlayerController::HitEnemyUnderAim(splashRadius, damageCurr, true, -1.0f, 0.3f)) {
        for (const auto& fx : projectileFXs)
            if (fx) {
                fx->Stop();
                fx->Clear();
            }
        for (const auto& fx : projectileHit_FXs)
            if (fx) fx->Play();
        // The projectile stays where it struck for a while, since restoring it at once would clear
        // the hit effects just started.
        StartRoutine(RestoreProjectileLater());
    } else {
        // The second leg goes on from the point reached, in the same direction.
        if (projectileTransform) projectilePosFrom = projectileTransform->Position();
        projectilePosDiff = projectilePosDiff * kMissStretch;
        projectileFlyStageOne = false;
        tweenProjectileFly.SetTime(kMissFlyTime);
        tweenProjectileFly.Start();
    }
    // Hit or miss, the hand grows back after the first leg; it doesn't wait for the projectile to
    // return.
    handMinimizing = false;
    StartHandTween(engine::Vector3::One(), engine::Vector3::One());
}

engine::Routine WeaponPlasmaGun::RestoreProjectileLater() {
    co_await engine::WaitSeconds{2.0f};
    RestoreProjectile();
}

// Puts the projectile back under the gun at its resting offset, ready for the next shot. Clear
// also removes particles already in the air, which Stop alone could leave visible.
void WeaponPlasmaGun::RestoreProjectile() {
    if (engine::Transform* projectile = projectileTransform.Get()) {
        projectile->SetParent(&GetTransform(), false);
        projectile->localPosition = projectileLocalPosStd;
        projectile->localRotation = engine::Quaternion::Identity();
        projectile->localScale = engine::Vector3::One();
    }
    for (const auto* list : {&projectileFXs, &projectileHit_FXs})
        for (const auto& fx : *list)
            if (fx) {
                fx->Stop();
                fx->Clear();
            }
}

// Cancels a charge without firing and reports the hand ready at once, before it has grown back.
// Clearing preparingFire first keeps a late PreparedFire from starting a new charge.
void WeaponPlasmaGun::QuickLoad() {
    preparingFire = false;
    tweenWingsRotate.Break();
    tweenChargeUp.Break();
    wingsRotate = false;
    SetLightning(false);
    if (chargedSource) chargedSource->Stop();
    if (ChargeFill* gauge = ChargeFill::inst.Get()) gauge->HideDown();
    if (PlayerController* player = PlayerController::inst.Get()) player->OnHandReady(armedToHandRight, 1.0f);
    handMinimizing = false;
    StartHandTween(engine::Vector3::One(), engine::Vector3::One());
}

void WeaponPlasmaGun::Update() {
    if (!wingsRotate || !wingsTransform) return;
    // Scaled by the frame time, so the spin doesn't depend on the frame rate: at speed 1080 a
    // frame of 0.02 seconds turns the wings by 21.6.
    wingsTransform->Rotate({0.0f, 0.0f, wingsRotSpeedCurr * engine::Time::DeltaTime()});
}

}  // namespace game
