#pragma once
// A box shop whose price text follows the remote `blue_box_price_cores`.
#include <string>
#include "engine/scene/Behaviour.h"

namespace game {

class LootBoxSM_buyAdvanced : public engine::Behaviour {
public:
    void Awake() override;
    void ApplyRemoteData();

    static inline engine::Ref<LootBoxSM_buyAdvanced> inst;
    std::string priceText;
};

}  // namespace game
