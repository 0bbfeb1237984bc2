#include "game/lootboxes/LootBoxSceneController.h"

namespace game {

void LootBoxSceneController::Awake() {
    inst = this;
}

void LootBoxSceneController::OnPosPrepareReached() {
    cameraAtLootPos = true;
}

void LootBoxSceneController::OnCameraReturnedToPreparePos() {
    cameraAtLootPos = false;
}

}  // namespace game
