#pragma once
// The ambient trails of the arena between fights; they stop when a fight begins.
#include "engine/scene/Behaviour.h"

namespace game {

class AmbientTrails : public engine::Behaviour {
public:
    void Awake() override;

    void Play();
    void Stop();

    static inline engine::Ref<AmbientTrails> inst;
    bool playing = false;
};

}  // namespace game
