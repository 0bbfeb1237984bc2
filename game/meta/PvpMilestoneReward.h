#pragma once
// One league milestone reward; so far only its saved state.
#include "game/meta/PvpMilestoneRewardState.h"

namespace game {

class PvpMilestoneReward {
public:
    using MilestoneRewardState = PvpMilestoneRewardState;
};

}  // namespace game
