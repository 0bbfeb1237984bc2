#include "game/lootboxes/LootBoxSM_buyUltra.h"

#include "game/core/save/MyFirebaseRemoteConfig.h"

namespace game {

void LootBoxSM_buyUltra::Awake() {
    inst = this;
}

void LootBoxSM_buyUltra::ApplyRemoteData() {
    priceText = std::to_string(MyFirebaseRemoteConfig::red_box_price_cores);
}

}  // namespace game
