/*
 * Stores the readiness and derives the ready flag from it; a value equal to the threshold counts
 * as ready.
 */
#include "game/battle/ControlButton.h"

namespace game {

void ControlButton::OnReady(float val, float minReadyPercent) {
    readiness = val;
    ready = val >= minReadyPercent;
}

void ControlButton::OnPartialReady(float /*percent*/, bool /*ready*/) {}

}  // namespace game
