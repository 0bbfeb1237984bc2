#pragma once
// Runs the mission sequences of the planets; so far only the saved phase of a sequence.
#include "game/planets/SequencesControllerState.h"

namespace game {

class SequencesController {
public:
    using CurrState = SequencesControllerState;
};

}  // namespace game
