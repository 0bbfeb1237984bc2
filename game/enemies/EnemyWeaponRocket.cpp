#include "game/enemies/EnemyWeaponRocket.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/battle/KaboomFx.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/Enemy.h"

namespace game {

void EnemyWeaponRocket::Init(Enemy* owner) {
    EnemyWeaponAbstract::Init(owner);
    meshRenderer = GetComponent<engine::MeshRenderer>();
    // The monsters' launcher always hits for the same share; the authored value has no say.
    damage = 0.4f;
    if (projectileTransform) {
        projectilePosStd = projectileTransform->localPosition;
        projectileScaleStd = projectileTransform->localScale;
    }
    tweenProjectile = TweenValue(0.21f, [this](float p) { OnFlightStep(p); });
    tweenProjectile.onComplete = [this] { OnHit(); };
    tweenRocketReload = TweenValue(
        1.0f, [this](float p) { OnReloadStep(p); }, &Easing::OutQuad::inst);
}

void EnemyWeaponRocket::Enable(bool /*handRight*/) {
    if (meshRenderer) meshRenderer->SetEnabled(true);
    if (projectileRenderer) projectileRenderer->SetEnabled(true);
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
    if (engine::Transform* rocket = projectileTransform.Get()) {
        rocket->SetParent(nullptr, true);
        posFrom = rocket->Position();
        posDiff = target - posFrom;
    }
    tweenProjectile.Start();
    if (particles) particles->Play();
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayRocketLaunch(false);
}

void EnemyWeaponRocket::OnFlightStep(float p) {
    if (engine::Transform* rocket = projectileTransform.Get()) rocket->SetPosition(posFrom + posDiff * p);
}

void EnemyWeaponRocket::OnHit() {
    if (Enemy* owner = enemy.Get()) owner->InflictDamageToThePlayer(damage, DamageType::PROJECTILE, 0.2f);
    engine::Transform* rocket = projectileTransform.Get();
    if (KaboomFx* fx = KaboomFx::inst.Get())
        fx->Fire(rocket ? rocket->Position() : GetTransform().Position(), 0.5f, false);
    if (rocket) {
        rocket->SetParent(&GetTransform(), false);
        rocket->localPosition = posReload;
        rocket->SetLocalEulerAngles(rotReload);
        rocket->localScale = engine::Vector3::Zero();
    }
    posFrom = posReload;
    posDiff = projectilePosStd - posReload;
    rotFrom = rotReload;
    rotDiff = engine::Vector3::Zero() - rotReload;
    scaleFrom = engine::Vector3::Zero();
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

void EnemyWeaponRocket::RestoreProjectile() {
    engine::Transform* rocket = projectileTransform.Get();
    if (!rocket) return;
    rocket->SetParent(&GetTransform(), false);
    rocket->localPosition = projectilePosStd;
    rocket->SetLocalEulerAngles(engine::Vector3::Zero());
    rocket->localScale = projectileScaleStd;
}

}  // namespace game
