#pragma once
// The VIP rewards popup.
#include "engine/scene/Behaviour.h"

namespace game {

class IncomeVIP : public engine::Behaviour {
public:
    void OnDestroy() override;

    // Once, from the game manager's start-up.
    void Init();

    static inline IncomeVIP* inst = nullptr;
    bool inited = false;
};

}  // namespace game
