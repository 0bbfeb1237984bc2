#pragma once
// Runs the core-boosted mission; so far only its saved phase.
namespace game {

class CoreBoostedLvlController {
public:
    enum class CurrState { COOLDOWN = 0, PREPARED = 1, STARTED = 2 };
};

}  // namespace game
