#pragma once
// One weekly milestone reward of the daily missions; so far only its saved state.
namespace game {

class DM_MsReward {
public:
    enum class State { AWAITING = 0, CLAIM = 1, GRANTED = 2 };
};

}  // namespace game
