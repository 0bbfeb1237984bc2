#pragma once
// Kind of a herd's small enemy: a MELEE one attacks only from the near structure; a BLASTER
// uses the herd's attack windows without their half-window shift.
namespace game {

enum class SmallEnemyType { MELEE = 0, GUNNER = 1, BLASTER = 2 };

}  // namespace game
