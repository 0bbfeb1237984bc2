#include "game/battle/MainCamera.h"

namespace game {

void MainCamera::Awake() {
    inst = this;
}

void MainCamera::OnDestroy() {
    if (inst == this) inst = nullptr;
}

}  // namespace game
