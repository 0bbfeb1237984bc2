/*
 * Flies one reusable rocket from the launcher and slides it back in as the reload nears its end.
 * Fire hangs the rocket under the aim object and starts the flight, whose handler either explodes
 * it or sends it on for a second leg. The flight and load tweens share rocketPosFrom and
 * rocketPosDiff, so Fire breaks a running load before it sets them.
 */
#include "game/battle/WeaponRocketLauncher.h"
#include "game/battle/KaboomFx.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/core/SoundPlayer.h"
#include "game/core/VibrationUnit.h"

namespace game {

namespace {
constexpr float kFlyTime = 0.21f;
constexpr float kAimDistance = 7.5f;
constexpr float kLoadFrom = -10.0f;  // a fresh rocket slides in from behind
}  // namespace

void WeaponRocketLauncher::Init() {
    WeaponFireAbstract::Init();
    rocketFlyEasing = std::make_unique<Easing::Curve>(rocketFlyCurve);
    tweenRocketFly = TweenValue(
        kFlyTime,
        [this](float v) {
            if (!rocketTransform) return;
            rocketTransform->localPosition = rocketPosFrom + rocketPosDiff * v;
            rocketTransform->SetLocalEulerAngles(rocketRotFrom + rocketRotDiff * v);
        },
        rocketFlyEasing.get());
    tweenRocketFly.onComplete = [this] { OnRocketArrived(); };
    tweenRocketLoad = TweenValue(
        rocketLoadTime,
        [this](float v) {
            if (rocketTransform) rocketTransform->localPosition = rocketPosFrom + rocketPosDiff * v;
        },
        &Easing::OutBack::inst);
    // Resets the rocket before each slide, as the last flight left it hidden and under the aim
    // object. The slide runs from -10 to 0 along z, and OutBack carries it slightly past 0 before
    // it settles.
    tweenRocketLoad.onPrepared = [this] {
        ShowRocket(true);
        if (engine::Transform* rocket = rocketTransform.Get()) {
            rocket->SetParent(&GetTransform(), false);
            rocket->SetLocalEulerAngles(engine::Vector3::Zero());
            rocket->localScale = engine::Vector3::One();
        }
        rocketPosFrom = {0.0f, 0.0f, kLoadFrom};
        rocketPosDiff = {0.0f, 0.0f, -kLoadFrom};
    };
    const float t = reloadTime;
    // Places the slide so that it ends with the reload: with t of 4 and a load time of 1 it starts
    // at 0.75 of the way. A t of zero would divide by zero, so the slide then starts at once.
    tweenReload.tweenEvents.emplace_back(
        [this] {
            // Drops the handler QuickLoad may have left, so an ordinary reload doesn't report the
            // hand ready through it.
            tweenRocketLoad.onComplete = nullptr;
            tweenRocketLoad.Start();
        },
        t > 0.0f ? (t - rocketLoadTime) / t : 0.0f);
    // Comes last because it breaks the load tween, which must be built by then.
    Disable();
}

void WeaponRocketLauncher::ShowRocket(bool shown) {
    if (rocketRenderer) rocketRenderer->SetEnabled(shown);
}

void WeaponRocketLauncher::OnGoActive() {
    damage = Spec(EquipmentSpecCompareType::Damage) / DAMAGE_DISPLAY_SCALE;
    reloadTime = Spec(EquipmentSpecCompareType::Reload);
    tweenReload.SetTime(reloadTime);
}

// Reads the spec afresh, so it doesn't depend on OnGoActive having run.
float WeaponRocketLauncher::GetOneStrikeDamage() {
    damage = Spec(EquipmentSpecCompareType::Damage) / DAMAGE_DISPLAY_SCALE;
    return damage;
}

void WeaponRocketLauncher::Prepare(bool handRight) {
    WeaponFireAbstract::Prepare(handRight);
    if (engine::Transform* rocket = rocketTransform.Get()) {
        rocket->localPosition = engine::Vector3::Zero();
        rocket->SetLocalEulerAngles(engine::Vector3::Zero());
        rocket->localScale = engine::Vector3::One();
    }
    ShowRocket(true);
    SetArmedPosPercent(0.5f);
}

void WeaponRocketLauncher::Disable() {
    WeaponFireAbstract::Disable();
    tweenRocketLoad.Break();
    // A rocket in flight hangs under the aim object and has to be brought back to its launcher.
    if (engine::Transform* rocket = rocketTransform.Get()) rocket->SetParent(&GetTransform(), false);
    ShowRocket(false);
}

void WeaponRocketLauncher::Fire() {
    tweenReload.Start();
    tweenRocketLoad.Break();
    engine::Transform* rocket = rocketTransform.Get();
    if (ObservableParent* aim = ObservableParent::inst.Get(); rocket && aim) {
        // Under the aim object the rocket follows the aim as it flies. The local position must be
        // read after this move: from (1, -1, 0) the path to the aim point is (-1, 1, 7.5).
        rocket->SetParent(&aim->GetTransform(), true);
        rocketPosFrom = rocket->localPosition;
        rocketPosDiff = engine::Vector3{0.0f, 0.0f, kAimDistance} - rocketPosFrom;
        rocketRotFrom = Tween::GetRotation(*rocket);
        // Turns the rocket to zero local rotation, so it ends the leg facing along the aim.
        rocketRotDiff = engine::Vector3::Zero() - rocketRotFrom;
    }
    // A miss clears the easing for its second leg, so the launch curve is put back for each shot.
    tweenRocketFly.easing = rocketFlyEasing.get();
    rocketFlyStageOne = true;
    tweenRocketFly.Start();
    if (particles) particles->Play();
    if (SoundPlayer::inst) SoundPlayer::inst->PlayRocketLaunch(true);
    VibrationUnit::Vibrate(10);
}

void WeaponRocketLauncher::OnRocketArrived() {
    if (rocketFlyStageOne) {
        if (PlayerController::HitEnemyUnderAim(splashRadius, damage, true, -1.0f, 0.3f)) {
            ShowRocket(false);
            if (KaboomFx* kaboom = KaboomFx::inst.Get())
                kaboom->Fire(rocketTransform ? rocketTransform->Position() : GetTransform().Position(), 0.0f,
                             false);
            if (particles) particles->Stop();
            return;
        }
        if (rocketTransform) {
            rocketPosFrom = rocketTransform->localPosition;
            rocketRotFrom = Tween::GetRotation(*rocketTransform);
        }
        // The second leg covers twice the path in the same time, so the rocket flies on faster. A
        // first path of (-1, 1, 7.5) adds (-2, 2, 15) to the point reached.
        rocketPosDiff = rocketPosDiff * 2.0f;
        rocketRotDiff = engine::Vector3::Zero();
        tweenRocketFly.easing = nullptr;
        rocketFlyStageOne = false;
        tweenRocketFly.Start();
        return;
    }
    // The second leg tests for no hit; the rocket just disappears.
    ShowRocket(false);
    if (particles) particles->Stop();
}

void WeaponRocketLauncher::QuickLoad() {
    // The hand counts as ready only when the rocket has slid in, so the report waits for the end
    // of the tween.
    tweenRocketLoad.onComplete = [this] { QuickLoaded(); };
    tweenRocketLoad.Start();
}

void WeaponRocketLauncher::QuickLoaded() {
    if (PlayerController* player = PlayerController::inst.Get()) player->OnHandReady(armedToHandRight, 1.0f);
}

void WeaponRocketLauncher::OnGameOver() {
    StartRoutine(ReloadAfterGameOver());
}

engine::Routine WeaponRocketLauncher::ReloadAfterGameOver() {
    co_await engine::WaitSeconds{0.5f};
    // A reload still running is finished first; the rocket then slides in whether or not there was
    // one.
    if (tweenReload.IsActive()) tweenReload.Finish();
    tweenRocketLoad.Start();
}

}  // namespace game
