#pragma once
// A monster's rocket launcher: a visible rocket that flies to the player in 0.21 s, keeping the
// orientation it left with, and hits for 0.4 of the owner's level damage as a shot; after the
// blast a new rocket slides out of the launcher. The monster's attack loop paces it, so the
// base's reload and ready flag go unused.
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game/enemies/EnemyWeaponAbstract.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class EnemyWeaponRocket : public EnemyWeaponAbstract {
public:
    void Init(Enemy* owner) override;
    void Enable(bool handRight) override;
    void Disable() override;
    void Fire() override;

    // The world point the rocket flies to.
    static constexpr engine::Vector3 target{0.0f, 3.0f, 2.0f};

    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::Transform> projectileTransform;
    engine::Ref<engine::MeshRenderer> projectileRenderer;
    engine::Ref<engine::ParticleSystem> particles;
    engine::Vector3 projectilePosStd;
    engine::Vector3 projectileScaleStd{1.0f, 1.0f, 1.0f};
    // Shared by the flight (world space) and the reload slide (local space); the slide is
    // broken before a flight begins, so the two never run on the same values.
    engine::Vector3 posFrom;
    engine::Vector3 posDiff;
    engine::Vector3 rotFrom;
    engine::Vector3 rotDiff;
    engine::Vector3 scaleFrom;
    engine::Vector3 scaleDiff;
    // The local pose, inside the launcher, from which a new rocket slides out.
    engine::Vector3 posReload{0.0f, -1.1f, -1.6f};
    engine::Vector3 rotReload{-90.0f, 0.0f, 0.0f};
    TweenValue tweenProjectile;
    TweenValue tweenRocketReload;

private:
    void OnFlightStep(float p);
    void OnHit();
    void OnReloadStep(float p);
    void RestoreProjectile();
};

}  // namespace game
