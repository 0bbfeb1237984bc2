#pragma once
// The holder of the robot in first person: the robot is re-parented under it when the camera
// reaches the fight's view, and sword aiming turns it about its z axis.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class PlayerRobotParent : public engine::Behaviour {
public:
    void Awake() override;

    static inline engine::Ref<PlayerRobotParent> inst;
    engine::Ref<engine::Transform> transform;
};

}  // namespace game
