#pragma once
// Saved phase of a planet's mission sequence (SequencesController::CurrState); the values are
// stored.
namespace game {

enum class SequencesControllerState { OFF = 0, ACTIVE = 1, CLAIM = 2, COLLECTED = 3 };

}  // namespace game
