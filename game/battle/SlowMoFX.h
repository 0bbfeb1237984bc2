#pragma once
// The particles shown while a tutorial slows the game; stopping clears them at once.
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class SlowMoFX : public engine::Behaviour {
public:
    void Awake() override;

    void Play();
    void Stop();

    static inline engine::Ref<SlowMoFX> inst;
    engine::Ref<engine::ParticleSystem> ps;  // on this object
};

}  // namespace game
