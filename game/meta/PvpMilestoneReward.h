#pragma once
// One league milestone reward; so far only its saved state.
namespace game {

class PvpMilestoneReward {
public:
    enum class MilestoneRewardState { REWARD_AWAITING = 0, REWARD_GRANTED = 1, REWARD_COLLECTED = 2 };
};

}  // namespace game
