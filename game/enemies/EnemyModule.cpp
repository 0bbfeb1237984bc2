#include "game/enemies/EnemyModule.h"

namespace game {

void EnemyModule::Highlight(float strength) {
    if (highlighted && highlightStrength >= strength) return;
    highlighted = true;
    highlightStrength = strength;
}

void EnemyModule::Unhighlight() {
    highlighted = false;
    highlightStrength = 0.0f;
}

}  // namespace game
