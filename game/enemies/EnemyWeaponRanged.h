#pragma once
// The shared flight of a monster's shot: the projectile leaves its weapon at the muzzle pose,
// flies in world space to the weapon's target in the flight time, hits the player for the
// owner's share as a shot and comes back under the weapon. The blaster and the rocket launcher
// say only what differs: the flight time and target, whether the shot turns level on the way,
// and what happens where it lands.
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"
#include "game/enemies/EnemyWeaponAbstract.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class EnemyWeaponRanged : public EnemyWeaponAbstract {
public:
    void Init(Enemy* owner) override;

    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::Transform> projectileTransform;
    engine::Vector3 projectilePosStd;
    engine::Vector3 projectileScaleStd{1.0f, 1.0f, 1.0f};
    engine::Vector3 posFrom;
    engine::Vector3 posDiff;
    engine::Vector3 rotFrom;
    engine::Vector3 rotDiff;
    TweenValue tweenProjectile;

protected:
    virtual float FlightTime() const = 0;
    virtual engine::Vector3 FlightTarget() const = 0;
    // A shot that turns from its muzzle orientation to level on the way; false keeps it.
    virtual bool TurnsInFlight() const { return false; }
    // After the damage, where the projectile is.
    virtual void OnLanded() = 0;

    // Detaches the projectile where it is and starts its flight.
    void Launch();
    // Back under the weapon at its loaded pose.
    void RestoreProjectile();

private:
    void OnFlightStep(float p);
    void OnHit();
};

}  // namespace game
