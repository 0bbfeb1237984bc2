#pragma once
// Runs the mission sequences of the planets; so far only the saved phase of a sequence.
namespace game {

class SequencesController {
public:
    enum class CurrState { OFF = 0, ACTIVE = 1, CLAIM = 2, COLLECTED = 3 };
};

}  // namespace game
