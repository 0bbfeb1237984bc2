#pragma once
// The kind of a hit on the player, chosen by the enemy or its weapon.
namespace game {

enum class DamageType {
    SIMPLE = 0,
    HARD = 1,
    PROJECTILE = 2,
    ENEMY_PLAYER = 3,
    DONT_ANIMATE = 4,
    UNAVOIDABLE_PROJECTILE = 5
};

}  // namespace game
