/*
 * Moves one rocket object through a loop of rest, flight, hit and reload. Fire detaches the rocket
 * and starts the flight tween, whose completion calls OnHit; that deals the damage, takes the
 * rocket back and starts the reload tween. Both tweens read posFrom and posDiff, as world
 * positions in flight and as local ones in reload, so they must not run together.
 */
#include "game/enemies/league/EnemyPlayerWeapon_Rocket.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/battle/KaboomFx.h"
#include "game/battle/WeaponPool.h"
#include "game/core/SoundPlayer.h"

namespace game {

void EnemyPlayerWeapon_Rocket::Init(Enemy* owner) {
    EnemyWeaponAbstract::Init(owner);
    meshRenderer = GetComponent<engine::MeshRenderer>();
    if (projectileTransform) {
        projectilePosStd = projectileTransform->localPosition;
        projectileScaleStd = projectileTransform->localScale;
    }
    tweenProjectile = TweenValue(0.21f, [this](float v) {
        if (projectileTransform) projectileTransform->SetPosition(posFrom + posDiff * v);
    });
    tweenProjectile.onComplete = [this] { OnHit(); };
    tweenRocketReload = TweenValue(1.0f, [this](float v) {
        if (!projectileTransform) return;
        projectileTransform->localPosition = posFrom + posDiff * v;
        projectileTransform->SetLocalEulerAngles(rotFrom + rotDiff * v);
        projectileTransform->localScale = scaleFrom + scaleDiff * v;
    }, &Easing::OutQuad::inst);
}

void EnemyPlayerWeapon_Rocket::Enable(bool handRight) {
    EnemyWeaponAbstract::Enable(handRight);
    if (meshRenderer) meshRenderer->SetEnabled(true);
    if (projectileRenderer) projectileRenderer->SetEnabled(true);
    RocketHome();
}

void EnemyPlayerWeapon_Rocket::Disable() {
    EnemyWeaponAbstract::Disable();
    if (meshRenderer) meshRenderer->SetEnabled(false);
    if (projectileRenderer) projectileRenderer->SetEnabled(false);
    // Both tweens end before RocketHome, or a later step would move the rocket off its rest pose.
    tweenProjectile.Break();
    tweenRocketReload.Break();
    RocketHome();
}

void EnemyPlayerWeapon_Rocket::RocketHome() {
    if (!projectileTransform) return;
    projectileTransform->SetParent(&GetTransform(), false);
    projectileTransform->localPosition = projectilePosStd;
    projectileTransform->SetLocalEulerAngles(engine::Vector3::Zero());
    projectileTransform->localScale = projectileScaleStd;
}

void EnemyPlayerWeapon_Rocket::Fire() {
    EnemyWeaponAbstract::Fire();
    if (projectileTransform) {
        posFrom = projectileTransform->Position();
        // The target is fixed at launch: 22.5 ahead of the rest position and 2.5 below it, in the
        // launcher's own space.
        posDiff = GetTransform().TransformPoint(projectilePosStd + engine::Vector3{0.0f, -2.5f, 22.5f}) - posFrom;
        projectileTransform->SetParent(WeaponPool::Parent(), true);
    }
    // A reload still sliding would read the world values just stored as local ones.
    tweenRocketReload.Break();
    tweenProjectile.Start();
    if (particles) particles->Play();
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayRocketLaunch(false);
}

void EnemyPlayerWeapon_Rocket::OnHit() {
    // Damage comes before the null check, so a launcher without a rocket model still hits.
    InflictDamageToPlayer();
    if (!projectileTransform) return;
    // The blast needs the rocket's world position, so it goes off before the rocket is taken back.
    if (KaboomFx* kaboom = KaboomFx::inst.Get()) kaboom->Fire(projectileTransform->Position(), 0.5f, false);
    projectileTransform->SetParent(&GetTransform(), false);
    projectileTransform->localPosition = posReload;
    projectileTransform->SetLocalEulerAngles(rotReload);
    projectileTransform->localScale = engine::Vector3::Zero();
    posFrom = posReload;
    posDiff = projectilePosStd - posReload;
    rotFrom = rotReload;
    // The turn ends at zero: at an eased v of 0.5 the angle is -90 + 90 * 0.5 = -45 degrees.
    rotDiff = -rotReload;
    scaleFrom = engine::Vector3::Zero();
    scaleDiff = projectileScaleStd;
    tweenRocketReload.Start();
    if (particles) particles->Stop();
}

}  // namespace game
