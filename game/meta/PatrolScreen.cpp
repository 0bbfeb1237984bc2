#include "game/meta/PatrolScreen.h"

namespace game {

void PatrolScreen::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void PatrolScreen::Init() {
    inst = this;
    inited = true;
}

}  // namespace game
