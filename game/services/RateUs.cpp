#include "game/services/RateUs.h"

namespace game {

void RateUs::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void RateUs::Init() {
    inst = this;
    inited = true;
}

void RateUs::CheckIfShowUp() {
    ++checks;
}

}  // namespace game
