#include "game/lootboxes/LootBoxSM_buyAdvanced.h"

#include "game/core/save/MyFirebaseRemoteConfig.h"

namespace game {

void LootBoxSM_buyAdvanced::Awake() {
    inst = this;
}

void LootBoxSM_buyAdvanced::ApplyRemoteData() {
    priceText = std::to_string(MyFirebaseRemoteConfig::blue_box_price_cores);
}

}  // namespace game
