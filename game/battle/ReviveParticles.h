#pragma once
// The particles of a revive.
#include "engine/scene/Behaviour.h"

namespace game {

class ReviveParticles : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    void Play();
    void Stop();

    static inline ReviveParticles* inst = nullptr;
    bool playing = false;
};

}  // namespace game
