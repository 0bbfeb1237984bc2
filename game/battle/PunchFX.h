#pragma once
// The flash of a punch that lands. So far only the moment it is asked for.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class PunchFX : public engine::Behaviour {
public:
    void Awake() override;

    void Play();

    static inline engine::Ref<PunchFX> inst;
};

}  // namespace game
