#include "game/services/IncomeVIP.h"

namespace game {

void IncomeVIP::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void IncomeVIP::Init() {
    inst = this;
    inited = true;
}

}  // namespace game
