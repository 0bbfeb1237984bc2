#pragma once
// Saved phase of the core-boosted mission (CoreBoostedLvlController::CurrState); the values are
// stored.
namespace game {

enum class CoreBoostedLvlControllerState { COOLDOWN = 0, PREPARED = 1, STARTED = 2 };

}  // namespace game
