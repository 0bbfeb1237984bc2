#pragma once
// The VIP rewards popup.
#include "engine/scene/Behaviour.h"

namespace game {

class IncomeVIP : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();

    static inline engine::Ref<IncomeVIP> inst;
};

}  // namespace game
