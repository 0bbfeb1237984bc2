#pragma once
// Kind of an enemy: ordinary, the league robot, a boss or a herd.
namespace game {

enum class EnemyType { ORDINARY = 0, PVP = 1, BOSS = 2, HERD = 3 };

}  // namespace game
