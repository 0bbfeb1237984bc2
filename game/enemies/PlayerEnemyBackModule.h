#pragma once
// A back attachment of a robot, shown or hidden as a whole. The empty entry stands for no
// attachment and is never touched.
#include "engine/scene/Behaviour.h"

namespace game {

class PlayerEnemyBackModule : public engine::Behaviour {
public:
    void Activate();
    void Deactivate();

    bool emptyModule = false;
    // Which of the robot's body meshes goes with this attachment; it also picks the layout of
    // the body's material slots.
    int robotBodyID = 0;
};

}  // namespace game
