#pragma once
// Difficulty of a mission; stored as its int value in the mission record.
namespace game {

enum class MissionHardType { EASY = 0, MEDIUM = 1, HARD = 2 };

}  // namespace game
