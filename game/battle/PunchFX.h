#pragma once
// The particle of the player's punch; where it sits is where hits on enemies are drawn.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class PunchFX : public engine::Behaviour {
public:
    void Awake() override { inst = this; }

    static inline engine::Ref<PunchFX> inst;
};

}  // namespace game
