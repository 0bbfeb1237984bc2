#pragma once
// The counters of the four kinds of upgrade cards.
#include "engine/scene/Behaviour.h"

namespace game {

class UpgradeCardsController : public engine::Behaviour {
public:
    void OnDestroy() override;

    // Once, from the game manager's start-up.
    void Init();

    static inline UpgradeCardsController* inst = nullptr;
    bool inited = false;
};

}  // namespace game
