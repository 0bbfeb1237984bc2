/*
 * Registers the current instance and counts the calls to CheckIfShowUp.
 */
#include "game/services/RateUs.h"

namespace game {

void RateUs::Init() {
    inst = this;
}

void RateUs::CheckIfShowUp() {
    ++checks;
}

}  // namespace game
