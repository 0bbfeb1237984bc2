#include "game/enemies/CoreItemsController.h"

namespace game {

void CoreItemsController::Awake() {
    inst = this;
}

void CoreItemsController::Preapre() {
    coresCollected = 0;
    ++prepares;
}

}  // namespace game
