/*
 * Runs one eye on three tweens that share the transform and the rotating flag: a bob, a spin ramp
 * and an aim. Init wires them, and Prepare resets the pose and starts the first two. PrepareShoot
 * starts the aim, which halts the spin, and its completion fires the projectile and starts the
 * spin again.
 */
#include "game/monsters/AngryEyeWizard/WizardEye.h"

#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/Easing.h"
#include "game/enemies/EnemyProjectile.h"

namespace game {

void WizardEye::Init(std::function<void()> inflictDamageAction, float flyTime, float aimTime) {
    transform = &GetTransform();
    projectile = GetComponentInChildren<EnemyProjectile>(true);
    if (projectile) projectile->Init(std::move(inflictDamageAction), flyTime);
    posStd = GetTransform().localPosition;
    // Ping-pong looping carries the eye between posFrom and posFrom + posDiff, so both must be set
    // before the tween starts, as Float does.
    tweenMove = TweenValue(1.0f, 2.0f, [this](float v) {
        GetTransform().localPosition = posFrom + posDiff * v;
    }, &Easing::InOutQuad::inst);
    tweenMove.looping = Tween::Looping::PING_PONG;
    tweenRotSpeed = TweenValue(1.0f, [this](float v) { rotSpeed = rotSpeedMax * v; });
    tweenAimShoot = TweenValue(aimTime, [this](float v) { Aim(v); }, &Easing::OutQuad::inst);
    // The start rotation is taken when the aim begins, and Update must stop turning the eye or the
    // two would fight over its rotation.
    tweenAimShoot.onStart = [this] {
        if (chargeFX) chargeFX->Play();
        rotAimFrom = GetTransform().Rotation();
        rotating = false;
    };
    tweenAimShoot.onComplete = [this] { Shoot(); };
}

void WizardEye::Prepare() {
    active = true;
    GetTransform().SetLocalEulerAngles({engine::Random::Range(0.0f, 360.0f), engine::Random::Range(0.0f, 360.0f),
                                        engine::Random::Range(0.0f, 360.0f)});
    rotSpeed = {};
    rotSpeedMax = {engine::Random::Range(-200.0f, 200.0f), engine::Random::Range(-200.0f, 200.0f),
                   engine::Random::Range(-200.0f, 200.0f)};
    rotating = false;
    rotSpeedMultiplier = 1.0f;
    // Float takes the current position as the base of the bob, so the rest position has to be
    // restored first.
    GetTransform().localPosition = posStd;
    Float();
    CheckBeginRotate();
}

void WizardEye::Float() {
    if (!active) return;
    posFrom = GetTransform().localPosition;
    posDiff = {0.0f, 0.5f, 0.0f};
    tweenMove.Break();
    tweenMove.Start();
}

void WizardEye::CheckBeginRotate() {
    if (rotating) return;
    rotating = true;
    tweenRotSpeed.Break();
    tweenRotSpeed.Start();
}

void WizardEye::PrepareShoot(float delay) {
    if (!active) return;
    tweenAimShoot.Break();
    tweenAimShoot.Start(delay);
}

void WizardEye::OnTossed() {
    if (!active) return;
    active = false;
    rotating = false;
    tweenMove.Break();
    tweenAimShoot.Break();
    tweenRotSpeed.Break();
}

void WizardEye::Disable() {
    active = false;
    rotating = false;
    tweenMove.Break();
}

void WizardEye::Update() {
    if (!rotating) return;
    const engine::Vector3 turn = rotSpeed * (rotSpeedMultiplier * engine::Time::DeltaTime());
    GetTransform().localRotation = GetTransform().localRotation * spin.Turn(turn);
}

void WizardEye::Aim(float v) {
    // The target is read at each step, so the aim follows a player who moves.
    const engine::Vector3 toTarget = EnemyProjectile::playerHitPoint - GetTransform().Position();
    GetTransform().SetRotation(engine::Quaternion::Lerp(rotAimFrom, engine::Quaternion::LookRotation(toTarget), v));
}

void WizardEye::Shoot() {
    if (projectile) projectile->Shoot(0.0f);
    CheckBeginRotate();
}

}  // namespace game
