#pragma once
// The puff where a minigun bullet hits the enemy.
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

class BulletHitFX : public engine::Behaviour {
public:
    void Awake() override;

    void Play(engine::Vector3 pos);

    static inline engine::Ref<BulletHitFX> inst;
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::ParticleSystem> particleSystem;  // on this object
};

}  // namespace game
