#include "game/ui/Income.h"

namespace game {

void Income::Init() {
    inst = this;
}

void Income::OnDestroy() {
    if (inst == this) inst = nullptr;
}

bool Income::HideDown(bool tapAnywhere) {
    if (!isShown) return false;
    if (tapAnywhere && !hideOnTapAnywhere) return false;
    isShown = false;
    return true;
}

}  // namespace game
