#pragma once
// Saved state of one daily mission (DailyMission::State); the values are stored.
namespace game {

enum class DailyMissionState { OFF = 0, ACTIVE = 1, CLAIM = 2, FINISH = 3 };

}  // namespace game
