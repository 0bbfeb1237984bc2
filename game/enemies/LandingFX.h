#pragma once
// The dust of an enemy's landing, played near the ground under the arena's origin or at a point.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class LandingFX : public engine::Behaviour {
public:
    void Awake() override;

    void Play();
    // Only the horizontal position is taken; the height stays 0.4.
    void Play(engine::Vector3 pos);

    static inline engine::Ref<LandingFX> inst;
    engine::Ref<engine::ParticleSystem> particleSystem;
};

}  // namespace game
