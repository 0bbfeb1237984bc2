#include "game/services/RateUs.h"

namespace game {

void RateUs::Init() {
    inst = this;
    inited = true;
}

void RateUs::CheckIfShowUp() {
    ++checks;
}

}  // namespace game
