#include "game/inventory/UpgradeCardsController.h"

#include "engine/log/Log.h"
#include "game/core/save/PlayerPrefsController.h"

namespace game {

void UpgradeCardsController::Init() {
    inst = this;
    inited = true;
}

void UpgradeCardsController::AddUpCards(int cardID, int cardsToAdd) {
    if (cardID < 0 || cardID > 3) {
        engine::Log::Error("no upgrade card kind " + std::to_string(cardID));
        return;
    }
    PlayerPrefsController::SetUpgradeCardsOfEquipType(
        cardID, PlayerPrefsController::GetUpgradeCardsOfEquipType(cardID) + cardsToAdd);
}

}  // namespace game
