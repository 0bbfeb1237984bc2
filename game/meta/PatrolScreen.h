#pragma once
// The 12-hour patrol screen.
#include "engine/scene/Behaviour.h"

namespace game {

class PatrolScreen : public engine::Behaviour {
public:
    void OnDestroy() override;

    // Once, from the game manager's start-up.
    void Init();

    static inline PatrolScreen* inst = nullptr;
    bool inited = false;
};

}  // namespace game
