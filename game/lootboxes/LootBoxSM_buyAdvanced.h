#pragma once
// The blue-box shop: one box for the remote `blue_box_price_cores`.
#include "engine/scene/Signal.h"
#include "game/lootboxes/LootBoxSM_buySingle.h"

namespace game {

class LootBoxSM_buyAdvanced : public LootBoxSM_buySingle {
public:
    void Awake() override;

    static void ResetStatics();

    static inline engine::Ref<LootBoxSM_buyAdvanced> inst;

    engine::Subscription remoteValuesListener;  // connected where inst is set

protected:
    void SetInst() override { inst = this; }
    LootBoxType BoxType() const override { return LootBoxType::ADVANCED; }
    int Price() const override;
    const char* EventSuffix() const override { return "_cores_for_blueBox"; }
    void MainWeights(float (&weights)[4]) const override;
    void ExtraWeights(float (&weights)[5]) const override;
};

}  // namespace game
