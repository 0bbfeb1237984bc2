#pragma once
// A location that needs nothing beyond its authored sky, fog, water, gravity and props.
#include "game/battle/Background.h"

namespace game {

class BackgroundDesert : public Background {};

}  // namespace game
