/*
 * Supplies the ADVANCED box's price and drop weights to the shop logic of its base class, and
 * reapplies the remote values when they are read.
 */
#include "game/lootboxes/LootBoxSM_buyAdvanced.h"

#include "game/core/save/MyFirebaseRemoteConfig.h"

namespace game {

void LootBoxSM_buyAdvanced::Awake() {
    inst = this;
    remoteValuesListener = MyFirebaseRemoteConfig::OnValuesRead.Connect([this] { ApplyRemoteData(); });
}

void LootBoxSM_buyAdvanced::ResetStatics() {
    inst = nullptr;
}

int LootBoxSM_buyAdvanced::Price() const {
    return MyFirebaseRemoteConfig::blue_box_price_cores;
}

void LootBoxSM_buyAdvanced::MainWeights(float (&weights)[4]) const {
    // The shares add up to 1: 0.35 + 0.5 + 0.145 + 0.005.
    const float w[4] = {0.35f, 0.5f, 0.145f, 0.005f};
    for (int i = 0; i < 4; ++i) weights[i] = w[i];
}

void LootBoxSM_buyAdvanced::ExtraWeights(float (&weights)[5]) const {
    // These five add up to 1 as well.
    const float w[5] = {0.5f, 0.15f, 0.2f, 0.1f, 0.05f};
    for (int i = 0; i < 5; ++i) weights[i] = w[i];
}

}  // namespace game
