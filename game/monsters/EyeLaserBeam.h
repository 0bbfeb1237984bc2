#pragma once
// The laser of an eyeball monster's eye. The eye finds it among its children when it is set up
// and the owning monster fires through it; so far it is only the place the eye points to.
#include "engine/scene/Behaviour.h"

namespace game {

class EyeLaserBeam : public engine::Behaviour {};

}  // namespace game
