#pragma once
// The rate-us popup: from level 4, and again from level 12, once each.
#include "engine/scene/Behaviour.h"

namespace game {

class RateUs : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();
    void CheckIfShowUp();

    static inline engine::Ref<RateUs> inst;
    int checks = 0;
};

}  // namespace game
