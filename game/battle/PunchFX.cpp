#include "game/battle/PunchFX.h"

namespace game {

void PunchFX::Awake() {
    inst = this;
}

void PunchFX::Play() {}

}  // namespace game
