#pragma once
// The kind of a weapon the league robot holds; it picks the robot's animations and aiming.
namespace game {

enum class PlayerEnemyWeaponType {
    FIST = 0,
    GRIP = 1,
    SWORD = 2,
    BIG_SWORD = 3,
    FIRE_SINGLE = 4,
    FIRE_AUTO = 5
};

}  // namespace game
