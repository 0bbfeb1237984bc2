#pragma once
// The simple-box shop: its texts follow the remote prices.
#include <string>
#include "engine/scene/Behaviour.h"

namespace game {

class LootBoxSM_buySimple : public engine::Behaviour {
public:
    void Awake() override;
    void ApplyRemoteData();
    // While shown, its rewarded-video button shows the skip-it icon instead of the video icon.
    void CheckSkipitsIcon(bool hasSkipits);
    // Unopened simple boxes into stock; write saves the count.
    void AddLootBoxes(int quantityToAdd, bool write);

    static inline engine::Ref<LootBoxSM_buySimple> inst;
    bool showsSkipitsIcon = false;
    int lootBoxesOfType = 0;  // simple boxes held
    std::string freeBoxesText;
    std::string elevenPriceText;
    std::string singlePriceText;
    static constexpr const char* kFreeBoxesCaption = "FREE x";
};

}  // namespace game
