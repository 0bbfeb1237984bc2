#include "game/enemies/EnemyWeaponBlaster.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/battle/KaboomFx.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/Enemy.h"

namespace game {

void EnemyWeaponBlaster::Init(Enemy* owner) {
    EnemyWeaponAbstract::Init(owner);
    meshRenderer = GetComponent<engine::MeshRenderer>();
    // The monsters' blaster always hits for the same share; the authored value has no say.
    damage = 0.4f;
    if (projectileTransform) {
        projectilePosStd = projectileTransform->localPosition;
        projectileScaleStd = projectileTransform->localScale;
    }
    tweenProjectile = TweenValue(0.15f, [this](float p) { OnFlightStep(p); });
    tweenProjectile.onComplete = [this] { OnHit(); };
}

void EnemyWeaponBlaster::Enable(bool /*handRight*/) {
    if (meshRenderer) meshRenderer->SetEnabled(true);
    if (projectile) projectile->SetActive(false);
    RestoreProjectile();
}

void EnemyWeaponBlaster::Disable() {
    if (meshRenderer) meshRenderer->SetEnabled(false);
    if (projectile) projectile->SetActive(false);
    RestoreProjectile();
}

void EnemyWeaponBlaster::Fire() {
    engine::Transform* shot = projectileTransform.Get();
    if (projectile) projectile->SetActive(true);
    if (shot) {
        shot->SetParent(nullptr, true);
        posFrom = shot->Position();
        posDiff = target - posFrom;
        rotFrom = shot->EulerAngles();
        rotDiff = engine::Vector3::Zero() - rotFrom;
    }
    tweenProjectile.Start();
    if (KaboomFx* fx = KaboomFx::inst.Get())
        fx->Fire(fxTransform ? fxTransform->Position() : GetTransform().Position(), 1.0f, true);
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayCannonShot();
}

void EnemyWeaponBlaster::OnFlightStep(float p) {
    engine::Transform* shot = projectileTransform.Get();
    if (!shot) return;
    shot->SetPosition(posFrom + posDiff * p);
    shot->SetEulerAngles(rotFrom + rotDiff * p);
}

void EnemyWeaponBlaster::OnHit() {
    if (Enemy* owner = enemy.Get()) owner->InflictDamageToThePlayer(damage, DamageType::PROJECTILE, 0.2f);
    if (projectile) projectile->SetActive(false);
    RestoreProjectile();
}

void EnemyWeaponBlaster::RestoreProjectile() {
    engine::Transform* shot = projectileTransform.Get();
    if (!shot) return;
    shot->SetParent(&GetTransform(), false);
    shot->localPosition = projectilePosStd;
    shot->SetLocalEulerAngles(engine::Vector3::Zero());
    shot->localScale = projectileScaleStd;
}

}  // namespace game
