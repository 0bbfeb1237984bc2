#pragma once
// The player robot's model. So far only the hook of a finished fight.
#include "engine/scene/Behaviour.h"

namespace game {

class PlayerRobot : public engine::Behaviour {
public:
    void Awake() override;

    void OnGameOver();

    static inline engine::Ref<PlayerRobot> inst;
    bool gameOver = false;
};

}  // namespace game
