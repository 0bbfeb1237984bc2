#pragma once
// Drifting particle trails in the menu view; the preparation state starts them and the
// play-button sequence stops them as the fight begins.
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class AmbientTrails : public engine::Behaviour {
public:
    void Awake() override;

    void Play();
    void Stop();

    static inline engine::Ref<AmbientTrails> inst;
    engine::Ref<engine::ParticleSystem> particleSystem;  // on its own object
    engine::Ref<engine::ParticleSystem> spaceTrails;
};

}  // namespace game
