#pragma once
// The currency counters of the menu.
#include "engine/scene/Behaviour.h"

namespace game {

class CountersGUI : public engine::Behaviour {
public:
    void OnDestroy() override;

    // Once, from the game manager's start-up.
    void Init();

    static inline CountersGUI* inst = nullptr;
    bool inited = false;
};

}  // namespace game
