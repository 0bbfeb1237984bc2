#pragma once
// The targets that reward fly-effects land on.
#include "engine/scene/Behaviour.h"

namespace game {

class RewardCatcher : public engine::Behaviour {
public:
    void OnDestroy() override;

    // Once, from the game manager's start-up.
    void Init();

    static inline RewardCatcher* inst = nullptr;
    bool inited = false;
};

}  // namespace game
