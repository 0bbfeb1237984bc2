#pragma once
// Saved state of one mission slot on a planet.
namespace game {

enum class MissionPointerState { WITHOUT_MISSION = 0, HAS_MISSION = 1, MISSION_COMPLETE = 2 };

}  // namespace game
