#include "game/ui/Income.h"

namespace game {

void Income::Init() {
    inst = this;
}

bool Income::HideDown(bool tapAnywhere) {
    if (!isShown) return false;
    if (tapAnywhere && !hideOnTapAnywhere) return false;
    isShown = false;
    return true;
}

}  // namespace game
