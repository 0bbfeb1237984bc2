#pragma once
// The particles of a revive. Stopping ends the emission and lets the live particles finish.
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class ReviveParticles : public engine::Behaviour {
public:
    void Awake() override;

    void Play();
    void Stop();

    static inline engine::Ref<ReviveParticles> inst;
    engine::Ref<engine::ParticleSystem> ps;  // on this object
};

}  // namespace game
