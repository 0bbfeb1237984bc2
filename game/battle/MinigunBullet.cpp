/*
 * Moves a reusable bullet through a delayed flight with one tween, whose callbacks branch on
 * flyStageOne and prepared. Init binds the callbacks once; Fire resets the bullet at the muzzle
 * and starts the tween; OnDelayPassed shows it and fixes its path; FlyStep interpolates; OnArrived
 * either ends the flight or restarts the same tween for the longer second stage.
 */
#include "game/battle/MinigunBullet.h"
#include "game/battle/BulletHitFX.h"

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/WeaponMinigun.h"
#include "game/battle/WeaponPool.h"

namespace game {

namespace {
constexpr float kAimDistance = 7.5f;
constexpr float kMissStretch = 10.0f;
}  // namespace

void MinigunBullet::Init(WeaponMinigun* owner, float damageValue, float splash, float delay,
                         engine::Transform* spawn) {
    minigun = owner;
    damage = damageValue;
    splashRadius = splash;
    spawnTransform = spawn;
    if (spawn) GetTransform().SetParent(spawn, false);
    tweenFly = TweenValue(kFlyTime, [this](float v) { FlyStep(v); });
    tweenFly.SetDelay(delay);
    tweenFly.startState = Tween::State::DELAY;
    tweenFly.onStartDelayComplete = nullptr;
    tweenFly.onPrepared = [this] { OnDelayPassed(); };
    tweenFly.onComplete = [this] { OnArrived(); };
    Disable();
}

void MinigunBullet::Fire() {
    engine::Transform& t = GetTransform();
    if (spawnTransform) t.SetParent(spawnTransform.Get(), false);
    t.localPosition = {engine::Random::Range(-spawnPosRange, spawnPosRange),
                       engine::Random::Range(-spawnPosRange, spawnPosRange), 0.0f};
    t.localRotation = engine::Quaternion::Identity();
    t.localScale = engine::Vector3::One();
    // A miss leaves the tween with the longer second-stage time, so each shot sets the short one
    // again.
    tweenFly.SetTime(kFlyTime);
    flyStageOne = true;
    prepared = false;
    tweenFly.Start();
}

void MinigunBullet::OnDelayPassed() {
    // Lets the path be planned and the shot be reported once per Fire, even if the callback comes
    // again in the second stage.
    if (prepared) return;
    prepared = true;
    if (!flyStageOne) return;
    GetGameObject().SetActive(true);
    if (engine::Transform* pool = WeaponPool::Parent()) GetTransform().SetParent(pool, true);
    posFrom = GetTransform().Position();
    const ObservableParent* aim = ObservableParent::inst.Get();
    const engine::Transform* spawn = spawnTransform.Get();
    // The path is measured from the spawn point while the flight starts at the scattered position,
    // so the scatter carries through: a bullet 0.3 world units off the muzzle centre arrives 0.3
    // off the aim point.
    if (aim && spawn)
        posDiff = aim->GetTransform().TransformPoint({0.0f, 0.0f, kAimDistance}) - spawn->Position();
    if (WeaponMinigun* gun = minigun.Get()) gun->BulletIsShot();
}

void MinigunBullet::FlyStep(float v) {
    GetTransform().SetPosition(posFrom + posDiff * v);
    if (!flyStageOne) GetTransform().localScale = scaleFrom + scaleDiff * Easing::InCubic::inst.Evaluate(v);
}

void MinigunBullet::OnArrived() {
    if (!flyStageOne) {
        Disable();
        return;
    }
    if (PlayerController::HitEnemyUnderAim(splashRadius, damage, true, -1.0f, 0.3f)) {
        if (BulletHitFX* hit = BulletHitFX::inst.Get()) hit->Play(GetTransform().Position());
        Disable();
        return;
    }
    posFrom = GetTransform().Position();
    // Distance and time grow by the same factor, so the mean speed is unchanged: 0.15 seconds
    // becomes 1.5 over ten times the path.
    posDiff = posDiff * kMissStretch;
    flyStageOne = false;
    scaleFrom = GetTransform().localScale;
    scaleDiff = engine::Vector3::Zero() - scaleFrom;
    tweenFly.SetDelay(-1.0f);
    tweenFly.SetTime(kFlyTime * kMissStretch);
    tweenFly.Start();
}

void MinigunBullet::Disable() {
    tweenFly.Break();
    GetGameObject().SetActive(false);
}

void MinigunBullet::BreakFlyTween() {
    if (!prepared) tweenFly.Break();
}

}  // namespace game
