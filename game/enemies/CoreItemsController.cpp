#include "game/enemies/CoreItemsController.h"

namespace game {

void CoreItemsController::Awake() {
    inst = this;
}

void CoreItemsController::Preapre() {
    coresCollected = 0;
    ++prepares;
}

void CoreItemsController::TryCollectCore(engine::Vector3 /*pos*/, float /*chanceMultiplier*/,
                                         bool /*isCoreBoosted*/) {
    ++coreDropsAsked;
}

}  // namespace game
