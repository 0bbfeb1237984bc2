#pragma once
// The crowd around the arena. So far only the fight's three moments it reacts to.
#include "engine/scene/Behaviour.h"

namespace game {

class StickmenController : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    void Runaway();
    void OnLvlComplete();
    void Disable();

    static inline StickmenController* inst = nullptr;
    bool ranAway = false;
    bool celebrating = false;
};

}  // namespace game
