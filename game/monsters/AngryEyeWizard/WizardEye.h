#pragma once
// One of the eye wizard's floating eyes: it hovers up and down and spins by itself; for an eye
// beam it stops spinning, turns to the player's target point, shoots its own projectile and
// spins up again. Its body part falling (or the knock-out) stops it where it is; an eye that
// has already begun aiming is not stopped by its wizard's cancelled attack.
#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/TweenValue.h"
#include "game/monsters/MonsterSpin.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EnemyProjectile;

class WizardEye : public engine::Behaviour {
public:
    void Update() override;

    void Init(std::function<void()> inflictDamageAction, float flyTime, float aimTime);
    void Prepare();
    void Float();
    void CheckBeginRotate();
    void PrepareShoot(float delay);
    void OnTossed();
    void Disable();

    engine::Ref<engine::Transform> transform;
    bool active = false;
    engine::Vector3 posStd;
    engine::Vector3 posFrom, posDiff;
    TweenValue tweenMove;
    TweenValue tweenRotSpeed;
    TweenValue tweenAimShoot;
    bool rotating = false;
    engine::Vector3 rotSpeed, rotSpeedMax;
    float rotSpeedMultiplier = 1.0f;
    MonsterSpin spin;
    engine::Quaternion rotAimFrom;
    engine::Ref<EnemyProjectile> projectile;
    engine::Ref<engine::ParticleSystem> chargeFX;

private:
    void Aim(float v);
    void Shoot();
};

}  // namespace game
