#pragma once
// The particles of a revive.
#include "engine/scene/Behaviour.h"

namespace game {

class ReviveParticles : public engine::Behaviour {
public:
    void Awake() override;

    void Play();
    void Stop();

    static inline engine::Ref<ReviveParticles> inst;
    bool playing = false;
};

}  // namespace game
