#pragma once
// The material of an enemy body part; it picks the hit sound.
namespace game {

enum class EnemyModuleMaterial { METAL = 0, BONE = 1, STONE = 2, PLASTIC = 3, GLASS = 4 };

}  // namespace game
