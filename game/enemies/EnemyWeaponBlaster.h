#pragma once
// A monster's gun: one glowing projectile that flies from the muzzle to the player in 0.15 s
// and hits for 0.4 of the owner's level damage as a shot. The monster's attack loop paces it,
// so the base's reload and ready flag go unused.
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game/enemies/EnemyWeaponAbstract.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class EnemyWeaponBlaster : public EnemyWeaponAbstract {
public:
    void Init(Enemy* owner) override;
    void Enable(bool handRight) override;
    void Disable() override;
    void Fire() override;

    // The world point the shot flies to.
    static constexpr engine::Vector3 target{0.0f, 3.0f, 0.0f};

    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::Transform> projectileTransform;
    engine::Ref<engine::GameObject> projectile;
    engine::Ref<engine::Transform> fxTransform;
    engine::Vector3 projectilePosStd;
    engine::Vector3 projectileScaleStd{1.0f, 1.0f, 1.0f};
    engine::Vector3 posFrom;
    engine::Vector3 posDiff;
    engine::Vector3 rotFrom;
    engine::Vector3 rotDiff;
    TweenValue tweenProjectile;

private:
    void OnFlightStep(float p);
    void OnHit();
    void RestoreProjectile();
};

}  // namespace game
