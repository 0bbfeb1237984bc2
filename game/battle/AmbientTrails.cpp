#include "game/battle/AmbientTrails.h"

namespace game {

void AmbientTrails::Awake() {
    inst = this;
}

void AmbientTrails::Play() {
    playing = true;
}

void AmbientTrails::Stop() {
    playing = false;
}

}  // namespace game
