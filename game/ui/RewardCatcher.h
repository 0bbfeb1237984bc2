#pragma once
// The targets that reward fly-effects land on.
#include "engine/scene/Behaviour.h"

namespace game {

class RewardCatcher : public engine::Behaviour {
public:
    // Once, from the game manager's start-up.
    void Init();

    static inline engine::Ref<RewardCatcher> inst;
    bool inited = false;
};

}  // namespace game
