#pragma once
// One league milestone: reached once the player's place is placeFrom or better, and paid once a
// week in coins and cores. Its state per week is kept in the save store by its index.
#include "game/core/save/PvpMilestoneRewardState.h"

namespace game {

class PvpMilestoneReward {
public:
    using MilestoneRewardState = PvpMilestoneRewardState;

    int placeFrom = 1;
    int milestone_coins = 0;
    int milestone_cores = 0;
};

}  // namespace game
