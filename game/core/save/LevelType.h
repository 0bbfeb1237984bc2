#pragma once
// Kind of the last finished battle, as reported to attribution; stored as its int value.
namespace game {

enum class LevelType { ORDINARY = 0, PVP = 1, BOSS = 2, CORE_BOOSTED = 3, CHALLENGE = 4 };

}  // namespace game
