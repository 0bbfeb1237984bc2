#pragma once
// One flower's share of the plant's barrage: thrown from its flower to its cloud in 1 s, then
// kept hidden in flight while the cloud hangs for the barrage's time. It deals no damage: the
// plant's partial hits do. A flower knocked off throws nothing, and a projectile missing its
// flower, start point or cloud does nothing at all.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/TweenValue.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EnemyModule;

class AngryPlantFlowerProjectile : public engine::Behaviour {
public:
    // Once, from the plant's Init; the projectile starts hidden.
    void Init(float flowersDuration);
    void TryShoot();

    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::ParticleSystem> particleSystem;
    engine::Ref<EnemyModule> flowerModule;
    engine::Ref<engine::Transform> transformFrom;
    engine::Ref<engine::ParticleSystem> muzzleFX;
    engine::Ref<engine::ParticleSystem> cloudFX;
    TweenValue tweenFly;
    engine::Vector3 posFrom;
    engine::Vector3 posDiff;
    bool firstStage = false;

private:
    float flowersDuration = 3.5f;
};

}  // namespace game
