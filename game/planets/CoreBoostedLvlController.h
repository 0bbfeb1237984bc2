#pragma once
// Runs the core-boosted mission; so far only its saved phase.
#include "game/planets/CoreBoostedLvlControllerState.h"

namespace game {

class CoreBoostedLvlController {
public:
    using CurrState = CoreBoostedLvlControllerState;
};

}  // namespace game
