#pragma once
// The counters of the four kinds of upgrade cards.
#include "engine/scene/Behaviour.h"

namespace game {

class UpgradeCardsController : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();

    static inline engine::Ref<UpgradeCardsController> inst;
    bool inited = false;
};

}  // namespace game
