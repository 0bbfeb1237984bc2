#include "game/battle/Scope.h"

namespace game {

void Scope::Awake() {
    inst = this;
}

void Scope::ShowHitCross(int mode) {
    lastHitCross = mode;
}

void Scope::Hide(float time) {
    shown = false;
    hideTime = time;
}

}  // namespace game
