#pragma once
// The attack kinds of the bosses and of their weapons.
namespace game {
enum class EnemyBossAttackType {
    Combo = 0,
    Continuing = 1,
    ChargedUnavoidable = 2,
    Counter = 3,
    TailBlow = 4,
    FireBreath = 5,
    Short = 6,
    Projectile = 7
};
}  // namespace game
