#pragma once
// The crowd around the arena. So far only the fight's three moments it reacts to.
#include "engine/scene/Behaviour.h"

namespace game {

class StickmenController : public engine::Behaviour {
public:
    void Awake() override;

    void Runaway();
    void OnLvlComplete();
    void Disable();

    static inline engine::Ref<StickmenController> inst;
    bool ranAway = false;
    bool celebrating = false;
};

}  // namespace game
