#include "game/services/IncomeVIP.h"

namespace game {

void IncomeVIP::Init() {
    inst = this;
}

}  // namespace game
