#pragma once
// The currency counters of the menu.
#include "engine/scene/Behaviour.h"

namespace game {

class CountersGUI : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();

    static inline engine::Ref<CountersGUI> inst;
    bool inited = false;
};

}  // namespace game
