#pragma once
// The league robot's rocket launcher: one visible rocket flies straight ahead along the launcher
// (not at the player) and its flight's end is the hit; a new rocket then slides out of the tube.
#include "engine/math/Vector3.h"
#include "game/core/TweenValue.h"
#include "game/enemies/EnemyWeaponAbstract.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class EnemyPlayerWeapon_Rocket : public EnemyWeaponAbstract {
public:
    void Init(Enemy* owner) override;
    void Enable(bool handRight) override;
    void Disable() override;
    void Fire() override;

    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::Transform> projectileTransform;
    engine::Ref<engine::MeshRenderer> projectileRenderer;
    engine::Ref<engine::ParticleSystem> particles;
    engine::Vector3 projectilePosStd;
    engine::Vector3 projectileScaleStd{1.0f, 1.0f, 1.0f};
    engine::Vector3 posFrom, posDiff, rotFrom, rotDiff, scaleFrom, scaleDiff;
    engine::Vector3 posReload{0.0f, -1.1f, -1.6f};
    engine::Vector3 rotReload{-90.0f, 0.0f, 0.0f};
    TweenValue tweenProjectile;
    TweenValue tweenRocketReload;

private:
    void OnHit();
    void RocketHome();
};

}  // namespace game
