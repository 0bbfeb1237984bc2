#include "game/meta/PatrolScreen.h"

namespace game {

void PatrolScreen::Init() {
    inst = this;
    inited = true;
}

}  // namespace game
