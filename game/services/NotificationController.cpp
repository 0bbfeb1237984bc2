#include "game/services/NotificationController.h"

namespace game {

void NotificationController::Init() {
    inst = this;
    inited = true;
}

}  // namespace game
