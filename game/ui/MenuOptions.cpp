#include "game/ui/MenuOptions.h"

namespace game {

void MenuOptions::Awake() {
    inst = this;
}

void MenuOptions::Hide_Inner() {
    if (!isOpen) return;
    isOpen = false;
}

}  // namespace game
