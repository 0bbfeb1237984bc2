#pragma once
// Clips its children to its rectangle, shaped by the graphic on the same object: nothing
// below it is drawn or touched outside that rectangle. The graphic itself may stay
// hidden (showMaskGraphic off) and still define the mask.
#include "engine/scene/Behaviour.h"

namespace engine {

class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine
