#include "game/battle/Scope.h"

namespace game {

void Scope::Awake() {
    inst = this;
}

void Scope::Show(ScopeMode scopeMode, float /*time*/) {
    shown = true;
    mode = scopeMode;
}

void Scope::Hide(float time) {
    shown = false;
    hideTime = time;
}

}  // namespace game
