#pragma once
// The progression events of a level.
namespace game {

enum class LevelEvents { Start = 0, Fail = 1, Complete = 2 };

}  // namespace game
