/*
 * Publishes the robot's holder node through inst when it wakes.
 */
#include "game/battle/PlayerRobotParent.h"

#include "engine/scene/Transform.h"

namespace game {

void PlayerRobotParent::Awake() {
    inst = this;
    transform = &GetTransform();
}

}  // namespace game
