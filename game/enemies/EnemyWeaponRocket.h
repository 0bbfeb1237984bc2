#pragma once
// A monster's rocket launcher: a visible rocket that flies to the player in 0.21 s, keeping the
// orientation it left with, and hits for 0.4 of the owner's level damage as a shot; after the
// blast a new rocket slides out of the launcher. The monster's attack loop paces it, so the
// base's reload and ready flag go unused.
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game/enemies/EnemyWeaponRanged.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class EnemyWeaponRocket : public EnemyWeaponRanged {
public:
    void Init(Enemy* owner) override;
    void Enable(bool handRight) override;
    void Disable() override;
    void Fire() override;

    // The world point the rocket flies to.
    static constexpr engine::Vector3 target{0.0f, 3.0f, 2.0f};

    engine::Ref<engine::MeshRenderer> projectileRenderer;
    engine::Ref<engine::ParticleSystem> particles;
    // The reload slide reuses the flight's posFrom, posDiff, rotFrom and rotDiff in local
    // space; the slide is broken before a flight begins, so the two never run on the same
    // values.
    engine::Vector3 scaleFrom;
    engine::Vector3 scaleDiff;
    // The local pose, inside the launcher, from which a new rocket slides out.
    engine::Vector3 posReload{0.0f, -1.1f, -1.6f};
    engine::Vector3 rotReload{-90.0f, 0.0f, 0.0f};
    TweenValue tweenRocketReload;

protected:
    float FlightTime() const override { return 0.21f; }
    engine::Vector3 FlightTarget() const override { return target; }
    // The blast, then a new rocket slides out of the launcher.
    void OnLanded() override;

private:
    void OnReloadStep(float p);
};

}  // namespace game
