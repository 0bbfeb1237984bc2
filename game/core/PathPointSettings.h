#pragma once
// Put on a path point's object to give the point a rotation of its own instead of the
// object's local Euler angles.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace game {

class PathPointSettings : public engine::Behaviour {
public:
    engine::Vector3 rotationOptional;
};

}  // namespace game
