#include "game/ui/DarkenScreen.h"

namespace game {

void DarkenScreen::Awake() {
    inst = this;
}

void DarkenScreen::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void DarkenScreen::Disable() {
    dark = false;
}

}  // namespace game
