#pragma once
// The player robot's model. So far only the hook of a finished fight.
#include "engine/scene/Behaviour.h"

namespace game {

class PlayerRobot : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    void OnGameOver();

    static inline PlayerRobot* inst = nullptr;
    bool gameOver = false;
};

}  // namespace game
