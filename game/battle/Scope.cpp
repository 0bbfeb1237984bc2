#include "game/battle/Scope.h"

namespace game {

void Scope::Awake() {
    inst = this;
}

void Scope::Hide(float time) {
    shown = false;
    hideTime = time;
}

}  // namespace game
