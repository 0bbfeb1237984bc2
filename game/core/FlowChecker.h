#pragma once
// Where a panel, button, popup or music track stands in its show/hide animation. It only
// holds the state: each owner applies the show/hide rules itself and reads and writes
// currState directly.
namespace game {

class FlowChecker {
public:
    enum class FlowState { OFF = 0, ON = 1, FLOW_TO_ON = 2, FLOW_TO_OFF = 3 };

    FlowState currState = FlowState::OFF;
};

}  // namespace game
