#include "game/services/NotificationController.h"

namespace game {

void NotificationController::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void NotificationController::Init() {
    inst = this;
    inited = true;
}

}  // namespace game
