#pragma once
// The 12-hour patrol screen.
#include "engine/scene/Behaviour.h"

namespace game {

class PatrolScreen : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();

    static inline engine::Ref<PatrolScreen> inst;
    bool inited = false;
};

}  // namespace game
