#pragma once
// Light rays that greet the arrival of some monsters.
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class BlessRays : public engine::Behaviour {
public:
    void Awake() override;

    void Play();

    static inline engine::Ref<BlessRays> inst;
    engine::Ref<engine::ParticleSystem> particleSystem;  // on this object
};

}  // namespace game
