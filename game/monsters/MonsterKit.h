#pragma once
// What the regular monsters share beyond the Enemy flow: reading their animation conditions
// by parameter position, the pattern's attack roll and the attack's break window.
#include <initializer_list>
#include <string_view>

#include "game/enemies/DamageType.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class Enemy;

class MonsterKit {
public:
    // Parameter i's trigger id into conditions[i]; false (logged under `who`) when the animator
    // is missing or lists fewer parameters, the conditions then left at 0.
    static bool ReadConditions(const engine::Animator* animator, std::initializer_list<int*> conditions,
                               std::string_view who);
    // With the weapon: r < 0.3 SIMPLE, r < 0.5 HARD, else PROJECTILE; without: r < 0.6
    // SIMPLE, else HARD.
    static DamageType RollPatternAttack(float r, bool allowWeapon);
    // What a whole-body move moves: the parent of the animated model (the model itself shakes
    // on hits), else the enemy's own transform.
    static engine::Transform* MovedBody(Enemy& enemy);
    // The window after an attack's start in which a hit cancels it: `simple` (`simpleAltered`
    // for the altered variant) for SIMPLE, 0.8 of that for every other kind.
    static float BreakGap(DamageType type, bool altered, float simple = 0.7f, float simpleAltered = 0.6f);
};

}  // namespace game
