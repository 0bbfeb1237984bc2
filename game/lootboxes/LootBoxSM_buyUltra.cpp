/*
 * Gives the one-button shop its ultra box price and odds, and refreshes the shown price when
 * remote values are read.
 */
#include "game/lootboxes/LootBoxSM_buyUltra.h"

#include "game/core/save/MyFirebaseRemoteConfig.h"

namespace game {

void LootBoxSM_buyUltra::Awake() {
    inst = this;
    remoteValuesListener = MyFirebaseRemoteConfig::OnValuesRead.Connect([this] { ApplyRemoteData(); });
}

void LootBoxSM_buyUltra::ResetStatics() {
    inst = nullptr;
}

int LootBoxSM_buyUltra::Price() const {
    return MyFirebaseRemoteConfig::red_box_price_cores;
}

// Rarities 1 to 4 in order; the weights add up to 1, so rarity 4 has 0.02.
void LootBoxSM_buyUltra::MainWeights(float (&weights)[4]) const {
    const float w[4] = {0.2f, 0.5f, 0.28f, 0.02f};
    for (int i = 0; i < 4; ++i) weights[i] = w[i];
}

// The first weight, 0.3, is for no cards.
void LootBoxSM_buyUltra::ExtraWeights(float (&weights)[5]) const {
    const float w[5] = {0.3f, 0.2f, 0.25f, 0.15f, 0.1f};
    for (int i = 0; i < 5; ++i) weights[i] = w[i];
}

}  // namespace game
