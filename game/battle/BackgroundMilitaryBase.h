#pragma once
// A location that needs nothing beyond its authored sky, fog, water, gravity and props.
#include "game/battle/Background.h"

namespace game {

class BackgroundMilitaryBase : public Background {};

}  // namespace game
