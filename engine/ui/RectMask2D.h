#pragma once
// Clips its children to its rectangle, with no graphic needed: nothing below it is drawn or
// touched outside that rectangle.
#include "engine/scene/Behaviour.h"

namespace engine {

class RectMask2D : public Behaviour {};

}  // namespace engine
