#pragma once
// A monster's gun: one glowing projectile that flies from the muzzle to the player in 0.15 s
// and hits for 0.4 of the owner's level damage as a shot. The monster's attack loop paces it,
// so the base's reload and ready flag go unused.
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game/enemies/EnemyWeaponRanged.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class EnemyWeaponBlaster : public EnemyWeaponRanged {
public:
    void Enable(bool handRight) override;
    void Disable() override;
    void Fire() override;

    // The world point the shot flies to.
    static constexpr engine::Vector3 target{0.0f, 3.0f, 0.0f};

    engine::Ref<engine::GameObject> projectile;
    engine::Ref<engine::Transform> fxTransform;

protected:
    float FlightTime() const override { return 0.15f; }
    engine::Vector3 FlightTarget() const override { return target; }
    bool TurnsInFlight() const override { return true; }
    void OnLanded() override;
};

}  // namespace game
