#pragma once
// Saved state of one weekly milestone reward (DM_MsReward::State); the values are stored.
namespace game {

enum class DM_MsRewardState { AWAITING = 0, CLAIM = 1, GRANTED = 2 };

}  // namespace game
