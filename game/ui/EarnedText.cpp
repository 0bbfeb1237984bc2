#include "game/ui/EarnedText.h"

namespace game {

void EarnedText::Awake() {
    inst = this;
}

void EarnedText::Hide() {
    shown = false;
}

}  // namespace game
