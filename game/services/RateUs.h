#pragma once
// The rate-us popup: from level 4, and again from level 12, once each.
#include "engine/scene/Behaviour.h"

namespace game {

class RateUs : public engine::Behaviour {
public:
    void OnDestroy() override;

    // Once, from the game manager's start-up.
    void Init();
    void CheckIfShowUp();

    static inline RateUs* inst = nullptr;
    bool inited = false;
    int checks = 0;
};

}  // namespace game
