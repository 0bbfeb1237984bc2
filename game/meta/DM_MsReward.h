#pragma once
// One weekly milestone reward of the daily missions; so far only its saved state.
#include "game/meta/DM_MsRewardState.h"

namespace game {

class DM_MsReward {
public:
    using State = DM_MsRewardState;
};

}  // namespace game
