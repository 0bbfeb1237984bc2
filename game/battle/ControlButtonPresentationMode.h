#pragma once
// The pose set a combat button is laid out in.
namespace game {

enum class ControlButtonPresentationMode { DEFAULT = 0, ALTERNATIVE_1 = 1, ALTERNATIVE_2 = 2 };

}  // namespace game
