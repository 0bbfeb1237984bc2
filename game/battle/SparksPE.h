#pragma once
// Spark bursts at a hit point: a small one for a body part hit, a big one when a part breaks.
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

class SparksPE : public engine::Behaviour {
public:
    void Awake() override;

    void PLayOneBurst(engine::Vector3 pos, bool big);

    static inline engine::Ref<SparksPE> inst;
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::ParticleSystem> sparksBurstSmall;
    engine::Ref<engine::ParticleSystem> sparksBurstBig;
};

}  // namespace game
