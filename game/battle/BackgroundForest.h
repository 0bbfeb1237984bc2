#pragma once
// A location that needs nothing beyond its authored sky, fog, water, gravity and props.
#include "game/battle/Background.h"

namespace game {

class BackgroundForest : public Background {};

}  // namespace game
