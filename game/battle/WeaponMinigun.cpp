/*
 * Fires a magazine as one timed burst from a pool of reusable bullets and keeps barrels, hand
 * scale, sounds, reticle and attack button in step with it. Init builds the pool and tweens, and
 * OnGoActive must then load the real specs before a burst. PreparedFire launches every unspent
 * bullet with its own delay and starts tweenBurst; a release through Fire, or the tween running
 * out, leads to OnBurstEnd. roundsShot ties it together: BulletIsShot raises it, a later burst
 * resumes from it, and a finished reload zeroes it.
 */
#include "game/battle/WeaponMinigun.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/MinigunBullet.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/battle/Scope.h"
#include "game/battle/WeaponPool.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PrefsSettings.h"

namespace game {

using CT = EquipmentSpecCompareType;

namespace {
constexpr float kHandTweenTime = 0.5f;
// Degrees per second about z, used from Prepare until OnGoActive clears gameStateIsPrepare.
constexpr float kMenuSpin = 90.0f;
constexpr float kCaseSoundFirstWait = 0.7f;
constexpr float kCaseSoundStep = 0.15f;
constexpr int kCaseSoundsAfterStop = 5;

// Degrees per second for a rate of fire, at six shots to a barrel turn: 600 rpm is 10 shots a
// second, so 1.67 turns, or 600 degrees.
float SpinFor(float rpm) {
    return rpm / 60.0f / 6.0f * 360.0f;
}

// Null when the controller is absent or the button is unset, so callers test the result.
ControlButton* AttackButton(bool handRight) {
    const ControlButtonsController* buttons = ControlButtonsController::inst.Get();
    if (!buttons) return nullptr;
    return handRight ? buttons->buttonAttackRight.Get() : buttons->buttonAttackLeft.Get();
}
}  // namespace

void WeaponMinigun::Init() {
    WeaponFireAbstract::Init();
    weaponType = WeaponType::MACHINEGUN;
    audioSource = GetComponent<engine::AudioSource>();
    rounds = kPoolSize;
    rotSpeedMax = SpinFor(rpm);
    // Set before the pool grows, because AddBullet derives each bullet's delay from it. OnGoActive
    // replaces it with the delay the RPM spec gives.
    fireDelay = continuingFiringTime / kPoolSize;
    bullets.clear();
    GrowPool(kPoolSize);
    tweenBurst = TweenValue(continuingFiringTime, nullptr);
    tweenBurst.onComplete = [this] { OnBurstEnd(); };
    // This event must stay first in the list: PreparedFire retimes it as tweenEvents[0]. The 0.5
    // only holds until then.
    tweenBurst.tweenEvents.emplace_back([this] { OnStopAllowed(); }, 0.5f);
    // A burst that runs its full length asks the player controller for the release itself, so the
    // button need not be let go.
    tweenBurst.tweenEvents.emplace_back(
        [] {
            if (PlayerController* player = PlayerController::inst.Get()) player->RequestReleaseAction();
        },
        1.0f);
    tweenReload.onComplete = [this] { roundsShot = 0; };
    rotSpeedFrom = 0.0f;
    rotSpeedDiff = rotSpeedMax;
    tweenHandMinimize = TweenValue(
        kHandTweenTime,
        [this](float v) {
            PlayerRobot* robot = PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr;
            if (!robot) return;
            robot->OverrideForearmScale(HandRight(), true, forearmBoneScaleFrom + forearmBoneScaleDiff * v);
            robot->OverrideHandScale(HandRight(), true, handBoneScaleFrom + handBoneScaleDiff * v);
        },
        &Easing::InOutQuad::inst);
    tweenHandMinimize.lateUpdate = true;
    tweenHandMinimize.onComplete = [this] {
        // After shrinking, the overrides stay on to keep the hand small. Only the way back hands
        // the bones over to the robot again.
        if (handMinimizing) return;
        if (PlayerRobot* robot =
                PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr) {
            robot->OverrideForearmScale(HandRight(), false, engine::Vector3::One());
            robot->OverrideHandScale(HandRight(), false, engine::Vector3::One());
        }
    };
    // Comes after the pool is filled, so the new bullets are disabled along with the barrels.
    Disable();
}

// The first bullet is the referenced prefab object itself; later ones are copies made by name
// under the weapon pool. When none can be had the pool stays as it was, which is how GrowPool
// notices the failure.
void WeaponMinigun::AddBullet() {
    MinigunBullet* bullet = nullptr;
    if (bullets.empty() && bulletPrefab) {
        bullet = bulletPrefab.Get();
    } else {
        bullet = engine::Prefabs::Instantiate<MinigunBullet>(bulletPrefabName, WeaponPool::Parent());
    }
    if (!bullet) return;
    const float delay = fireDelay * static_cast<float>(bullets.size());
    bullet->Init(this, bulletDamage, splashRadius, delay, bulletSwapnPos.Get());
    bullets.emplace_back(bullet);
}

void WeaponMinigun::GrowPool(int size) {
    // A bullet that cannot be made (no registered copy) ends the growth: the burst then fires
    // only what the pool holds.
    while (static_cast<int>(bullets.size()) < size) {
        const size_t before = bullets.size();
        AddBullet();
        if (bullets.size() == before) return;
    }
}

void WeaponMinigun::OnGoActive() {
    bulletDamage = Spec(CT::Damage) / DAMAGE_DISPLAY_SCALE;
    roundsTotal = static_cast<int>(std::nearbyint(Spec(CT::Rounds)));
    rpm = Spec(CT::RPM);
    reloadTime = Spec(CT::Reload);
    // Seconds between shots: 600 rpm gives 0.1.
    fireDelay = 1.0f / (rpm / 60.0f);
    // The magazine may hold more than the pool's first 25: the pool grows before the fight.
    GrowPool(roundsTotal);
    rounds = static_cast<int>(bullets.size());
    // PreparedFire takes one bullet per round by index, so the magazine is cut to the pool: 40
    // rounds with 25 bullets become 25.
    if (roundsTotal > rounds) {
        engine::Log::Warning("minigun magazine larger than its bullets; fires " + std::to_string(rounds));
        roundsTotal = rounds;
    }
    // Bullets made by an earlier call still carry the damage they were created with.
    for (const auto& bullet : bullets)
        if (bullet) bullet->UpdateDamage(bulletDamage);
    tweenReload.SetTime(reloadTime);
    rotSpeedMax = SpinFor(rpm);
    rotSpeedDiff = rotSpeedMax - rotSpeedFrom;
    if (barrelsTransform) barrelsTransform->SetLocalEulerAngles(engine::Vector3::Zero());
    gameStateIsPrepare = false;
    rotating = false;
    if (PlayerRobot* robot = PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr) {
        robot->OverrideForearmScale(HandRight(), false, engine::Vector3::One());
        robot->OverrideHandScale(HandRight(), false, engine::Vector3::One());
    }
}

float WeaponMinigun::GetOneStrikeDamage() {
    bulletDamage = Spec(CT::Damage) / DAMAGE_DISPLAY_SCALE;
    roundsTotal = static_cast<int>(std::nearbyint(Spec(CT::Rounds)));
    // Counts a full magazine at 80 percent: 30 rounds of 0.5 give 12, not 15.
    return bulletDamage * static_cast<float>(roundsTotal) * 0.8f;
}

void WeaponMinigun::Prepare(bool handRight) {
    WeaponFireAbstract::Prepare(handRight);
    // Set before the pose call below, which would otherwise write the fight's spin speed; later
    // pose calls leave the menu spin alone too.
    gameStateIsPrepare = true;
    if (barrelsRenderer) barrelsRenderer->SetEnabled(true);
    if (barrelsTransform) barrelsTransform->localPosition = {0.0f, 0.0f, -0.4f};
    SetArmedPosPercent(1.0f);
    rotSpeedCurr = {0.0f, 0.0f, kMenuSpin};
    allowToStopFiring = requestedStopFiring = false;
    roundsShot = 0;
}

void WeaponMinigun::SetArmedPosPercent(float p) {
    WeaponFireAbstract::SetArmedPosPercent(p);
    rotating = p > 0.0f;
    // Spin follows the raising of the gun: with a full speed of 600 and a start of 0, half raised
    // turns at 300 degrees per second.
    if (!gameStateIsPrepare) rotSpeedCurr = {0.0f, 0.0f, rotSpeedFrom + rotSpeedDiff * p};
}

void WeaponMinigun::SetOverrideHandBones() {
    if (PlayerRobot* robot = PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr) {
        robot->OverrideForearmScale(HandRight(), true, forearmMinimizedBoneScale);
        robot->OverrideHandScale(HandRight(), true, engine::Vector3::Zero());
    }
}

// Starts from the scales the bones have now, so reversing a half-done shrink does not make the
// hand jump. Callers set handMinimizing first, since the tween's completion reads it.
void WeaponMinigun::StartHandTween(engine::Vector3 handTo, engine::Vector3 forearmTo) {
    const PlayerRobot* robot = PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr;
    handBoneScaleFrom = robot ? robot->GetHandBoneScale(HandRight()) : engine::Vector3::One();
    forearmBoneScaleFrom = robot ? robot->GetForearmBoneScale(HandRight()) : engine::Vector3::One();
    handBoneScaleDiff = handTo - handBoneScaleFrom;
    forearmBoneScaleDiff = forearmTo - forearmBoneScaleFrom;
    tweenHandMinimize.SetTime(kHandTweenTime);
    tweenHandMinimize.Start();
}

void WeaponMinigun::OnAttackPrepare() {
    handMinimizing = true;
    StartHandTween(engine::Vector3::Zero(), forearmMinimizedBoneScale);
    if (Scope* scope = Scope::inst.Get()) scope->SetBullets(roundsTotal - roundsShot, false);
}

void WeaponMinigun::HandBackToNormal() {
    handMinimizing = false;
    StartHandTween(engine::Vector3::One(), engine::Vector3::One());
}

void WeaponMinigun::Disable() {
    WeaponFireAbstract::Disable();
    if (barrelsRenderer) barrelsRenderer->SetEnabled(false);
    for (const auto& bullet : bullets)
        if (bullet) bullet->Disable();
}

void WeaponMinigun::PreparedFire() {
    if (gilzesFX) gilzesFX->Play();
    // Only the unspent rounds count: 30 rounds with 10 shot, at 0.1 s each, make a burst of 2 s.
    continuingFiringTime = fireDelay * static_cast<float>(roundsTotal - roundsShot);
    tweenBurst.SetTime(continuingFiringTime);
    // Turns the minimum firing time into a share of this burst: 0.5 s of 2 s is 0.25. The test
    // avoids dividing by zero when no time is left to fire.
    tweenBurst.tweenEvents[0].SetTimePercent(
        continuingFiringTime > 0.0f ? minTimeFiring / continuingFiringTime : 1.0f);
    // Resumes at the first unspent bullet. Delays count from this burst's start, so that bullet
    // has delay 0 and the next one fireDelay.
    for (int i = 0; roundsShot + i < roundsTotal; ++i) {
        MinigunBullet* bullet = bullets[static_cast<size_t>(roundsShot + i)].Get();
        if (!bullet) continue;
        bullet->UpdateDelay(fireDelay * static_cast<float>(i));
        bullet->Fire();
    }
    allowToStopFiring = false;
    tweenBurst.Start();
    if (PrefsSettings::sound && audioSource) audioSource->Play();
    playGilzesSound = true;
    StartRoutine(CaseSounds());
    if (firesFX) firesFX->Play();
    if (PlayerController* player = PlayerController::inst.Get()) player->SetAttackingCondition(true);
}

// Shows what is left as a fraction on the button and as a count on the reticle: 10 of 30 shot
// gives 0.67 and 20.
void WeaponMinigun::BulletIsShot() {
    ++roundsShot;
    const float left =
        roundsTotal > 0 ? 1.0f - static_cast<float>(roundsShot) / static_cast<float>(roundsTotal) : 0.0f;
    if (ControlButton* button = AttackButton(HandRight())) button->OnPartialReady(left, true);
    if (Scope* scope = Scope::inst.Get()) scope->SetBullets(roundsTotal - roundsShot, true);
}

void WeaponMinigun::BreakWaitingBullets() {
    for (const auto& bullet : bullets)
        if (bullet) bullet->BreakFlyTween();
}

// A release before the minimum firing time is only remembered; OnStopAllowed calls this again once
// stopping is allowed. The waiting bullets are broken off before the burst tween is finished, and
// those rounds stay in the magazine.
void WeaponMinigun::Fire() {
    requestedStopFiring = true;
    if (!allowToStopFiring) return;
    allowToStopFiring = requestedStopFiring = false;
    BreakWaitingBullets();
    tweenBurst.Finish();
}

void WeaponMinigun::OnStopAllowed() {
    allowToStopFiring = true;
    if (requestedStopFiring) Fire();
}

void WeaponMinigun::OnBurstEnd() {
    if (PlayerRobot* robot = PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr)
        robot->StopAnimatingFire(HandRight());
    if (Scope* scope = Scope::inst.Get()) scope->Hide(0.15f);
    if (PlayerController* player = PlayerController::inst.Get()) player->SetAttackingCondition(false);
    HandBackToNormal();
    if (gilzesFX) gilzesFX->Stop();
    playGilzesSound = false;
    if (audioSource) audioSource->Stop();
    if (firesFX) firesFX->Stop();
    // Reloading starts only with an empty magazine. After an early release the remaining rounds
    // are kept for the next burst.
    if (roundsShot >= roundsTotal) {
        if (ControlButton* button = AttackButton(HandRight())) button->OnPartialReady(0.0f, false);
        tweenReload.Start();
    }
}

// The cancelled shot spends nothing: roundsShot is untouched and no reload starts.
void WeaponMinigun::QuickLoad() {
    if (PlayerRobot* robot = PlayerController::inst ? PlayerController::inst->playerRobot.Get() : nullptr)
        robot->HideWeapon(HandRight(), true);
    if (PlayerController* player = PlayerController::inst.Get()) player->SetAttackingCondition(false);
    HandBackToNormal();
}

void WeaponMinigun::OnGameOver() {
    BreakWaitingBullets();
    if (tweenBurst.IsActive()) tweenBurst.Finish();
    if (PlayerController* player = PlayerController::inst.Get()) player->SetAttackingCondition(false);
    allowToStopFiring = requestedStopFiring = false;
    // Cleared after the burst is finished, because OnBurstEnd compares roundsShot with the
    // magazine size.
    roundsShot = 0;
}

engine::Routine WeaponMinigun::CaseSounds() {
    co_await engine::WaitSeconds{kCaseSoundFirstWait};
    int afterStop = 0;
    while (afterStop < kCaseSoundsAfterStop) {
        if (!playGilzesSound) ++afterStop;
        if (!gilzesSounds.empty() && SoundPlayer::inst) {
            const int pick = engine::Random::Range(0, static_cast<int>(gilzesSounds.size()));
            SoundPlayer::inst->PlaySoundFX(gilzesSounds[static_cast<size_t>(pick)], gilzaSoundVolume,
                                           uint8_t{0}, 1.0f);
        }
        co_await engine::WaitSeconds{kCaseSoundStep};
    }
}

void WeaponMinigun::Update() {
    if (!rotating || !barrelsTransform) return;
    // Scaled by frame time, so the speed does not depend on frame rate: 600 degrees per second
    // over 0.02 s adds 12 degrees.
    barrelsTransform->SetLocalEulerAngles(barrelsTransform->LocalEulerAngles() +
                                          rotSpeedCurr * engine::Time::DeltaTime());
}

}  // namespace game
