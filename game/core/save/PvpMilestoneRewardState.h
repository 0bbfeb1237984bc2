#pragma once
// Saved state of one league milestone reward (PvpMilestoneReward::MilestoneRewardState); the
// values are stored.
namespace game {

enum class PvpMilestoneRewardState { REWARD_AWAITING = 0, REWARD_GRANTED = 1, REWARD_COLLECTED = 2 };

}  // namespace game
