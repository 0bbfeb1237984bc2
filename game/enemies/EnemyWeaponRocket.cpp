/*
 * Launches a rocket and afterwards slides the same transform back into the launcher as the new
 * one. Fire breaks off a running reload and starts the flight. OnLanded plays the blast, puts the
 * rocket at the reload pose with zero scale and starts the reload tween, whose steps move and grow
 * it into the loaded pose.
 */
#include "game/enemies/EnemyWeaponRocket.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/battle/KaboomFx.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"

namespace game {

void EnemyWeaponRocket::Init(Enemy* owner) {
    EnemyWeaponRanged::Init(owner);
    // OutQuad starts the slide fast and slows it down into the loaded pose.
    tweenRocketReload = TweenValue(
        1.0f, [this](float p) { OnReloadStep(p); }, &Easing::OutQuad::inst);
}

void EnemyWeaponRocket::Enable(bool /*handRight*/) {
    if (meshRenderer) meshRenderer->SetEnabled(true);
    if (projectileRenderer) projectileRenderer->SetEnabled(true);
    // Broken before the pose is restored; a later reload step would pull the rocket off its loaded
    // pose again.
    tweenRocketReload.Break();
    RestoreProjectile();
}

void EnemyWeaponRocket::Disable() {
    if (meshRenderer) meshRenderer->SetEnabled(false);
    if (projectileRenderer) projectileRenderer->SetEnabled(false);
    if (engine::Transform* rocket = projectileTransform.Get()) rocket->SetParent(&GetTransform(), false);
}

void EnemyWeaponRocket::Fire() {
    tweenRocketReload.Break();
    // A shot fired during the slide leaves from wherever the rocket has got to.
    Launch();
    if (particles) particles->Play();
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayRocketLaunch(false);
}

void EnemyWeaponRocket::OnLanded() {
    engine::Transform* rocket = projectileTransform.Get();
    // The blast reads the rocket's position, so it must come before the rocket is moved back to
    // the launcher.
    if (KaboomFx* fx = KaboomFx::inst.Get())
        fx->Fire(rocket ? rocket->Position() : GetTransform().Position(), 0.5f, false);
    if (rocket) {
        rocket->SetParent(&GetTransform(), false);
        rocket->localPosition = posReload;
        rocket->SetLocalEulerAngles(rotReload);
        rocket->localScale = engine::Vector3::Zero();
    }
    posFrom = posReload;
    // With a loaded position of zero the offset is (0, 1.1, 1.6), so at p = 0.5 the rocket sits at
    // (0, -0.55, -0.8).
    posDiff = projectilePosStd - posReload;
    rotFrom = rotReload;
    rotDiff = engine::Vector3::Zero() - rotReload;
    scaleFrom = engine::Vector3::Zero();
    // The slide starts at zero scale, so the whole loaded scale is the difference.
    scaleDiff = projectileScaleStd;
    tweenRocketReload.Start();
    if (particles) particles->Stop();
}

void EnemyWeaponRocket::OnReloadStep(float p) {
    engine::Transform* rocket = projectileTransform.Get();
    if (!rocket) return;
    rocket->localPosition = posFrom + posDiff * p;
    rocket->SetLocalEulerAngles(rotFrom + rotDiff * p);
    rocket->localScale = scaleFrom + scaleDiff * p;
}

}  // namespace game
