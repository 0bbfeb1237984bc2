/*
 * Flies a weapon's projectile to a target and deals the damage on arrival. Init stores the loaded
 * local pose and builds the flight tween, Launch fixes the start and the offset in world space,
 * and OnFlightStep interpolates between them. OnHit deals the damage and then hands over to the
 * subclass through OnLanded. Subclasses start a flight with Launch and can reset the projectile
 * with RestoreProjectile.
 */
#include "game/enemies/EnemyWeaponRanged.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/Enemy.h"

namespace game {

void EnemyWeaponRanged::Init(Enemy* owner) {
    EnemyWeaponAbstract::Init(owner);
    meshRenderer = GetComponent<engine::MeshRenderer>();
    // The monsters' guns always hit for the same share; the authored value has no say.
    damage = 0.4f;
    if (projectileTransform) {
        projectilePosStd = projectileTransform->localPosition;
        projectileScaleStd = projectileTransform->localScale;
    }
    // FlightTime is asked once, here, so a value that changed later would not reach the tween.
    tweenProjectile = TweenValue(FlightTime(), [this](float p) { OnFlightStep(p); });
    tweenProjectile.onComplete = [this] { OnHit(); };
}

void EnemyWeaponRanged::Launch() {
    if (engine::Transform* shot = projectileTransform.Get()) {
        // Detached with its world pose kept, so the flight does not follow the weapon when the
        // monster moves.
        shot->SetParent(nullptr, true);
        posFrom = shot->Position();
        posDiff = FlightTarget() - posFrom;
        if (TurnsInFlight()) {
            rotFrom = shot->EulerAngles();
            // Each angle runs linearly to 0: a yaw of 30 has an offset of -30 and is 15 half way.
            rotDiff = engine::Vector3::Zero() - rotFrom;
        }
    }
    // Starts even without a projectile, so the damage still arrives after the flight time.
    tweenProjectile.Start();
}

void EnemyWeaponRanged::OnFlightStep(float p) {
    engine::Transform* shot = projectileTransform.Get();
    if (!shot) return;
    shot->SetPosition(posFrom + posDiff * p);
    if (TurnsInFlight()) shot->SetEulerAngles(rotFrom + rotDiff * p);
}

void EnemyWeaponRanged::OnHit() {
    if (Enemy* owner = enemy.Get()) owner->InflictDamageToThePlayer(damage, DamageType::PROJECTILE, 0.2f);
    OnLanded();
}

void EnemyWeaponRanged::RestoreProjectile() {
    engine::Transform* shot = projectileTransform.Get();
    if (!shot) return;
    shot->SetParent(&GetTransform(), false);
    shot->localPosition = projectilePosStd;
    shot->SetLocalEulerAngles(engine::Vector3::Zero());
    shot->localScale = projectileScaleStd;
}

}  // namespace game
