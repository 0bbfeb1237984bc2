#include "game/lootboxes/LootBoxSM_buySimple.h"

#include <cstdint>

#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"

namespace game {

void LootBoxSM_buySimple::Awake() {
    inst = this;
}

void LootBoxSM_buySimple::AddLootBoxes(int quantityToAdd, bool write) {
    PlayerPrefsController::AddLootBoxesOfTypeQuantity(LootBoxType::SIMPLE, quantityToAdd, write);
    lootBoxesOfType = PlayerPrefsController::GetLootBoxesOfTypeQuantity(LootBoxType::SIMPLE);
}

void LootBoxSM_buySimple::ApplyRemoteData() {
    freeBoxesText =
        std::string(kFreeBoxesCaption) + std::to_string(MyFirebaseRemoteConfig::how_many_free_box_per_RV);
    elevenPriceText = std::to_string(int64_t{MyFirebaseRemoteConfig::green_box_price_cores} * 10);
    singlePriceText = std::to_string(MyFirebaseRemoteConfig::green_box_price_cores);
}

void LootBoxSM_buySimple::CheckSkipitsIcon(bool hasSkipits) {
    showsSkipitsIcon = hasSkipits;
}

}  // namespace game
