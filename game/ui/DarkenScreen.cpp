#include "game/ui/DarkenScreen.h"

namespace game {

void DarkenScreen::Awake() {
    inst = this;
}

void DarkenScreen::Disable() {
    dark = false;
}

}  // namespace game
