#include "game/battle/Scope.h"

namespace game {

void Scope::Awake() {
    inst = this;
}

void Scope::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void Scope::Hide(float time) {
    shown = false;
    hideTime = time;
}

}  // namespace game
