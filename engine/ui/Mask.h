#pragma once
// Clips its children to the graphic on the same object: nothing below it is drawn outside
// that graphic, nor touched outside its rectangle. The graphic may stay hidden
// (showMaskGraphic off) and still clip.
#include "engine/scene/Behaviour.h"

namespace engine {

class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine
