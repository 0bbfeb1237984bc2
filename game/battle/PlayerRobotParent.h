#pragma once
// The holder node of the robot in first person; sword aiming turns it about its z axis.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class PlayerRobotParent : public engine::Behaviour {
public:
    void Awake() override { inst = this; }

    static inline engine::Ref<PlayerRobotParent> inst;
};

}  // namespace game
