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

    // The roll of the monsters that punch first: with the weapon r < simpleBelow SIMPLE,
    // r < hardBelow HARD, else PROJECTILE; without it r < simpleBelowUnarmed SIMPLE, else HARD.
    static DamageType RollPunchFirstAttack(float r, bool allowWeapon, float simpleBelow, float hardBelow,
                                           float simpleBelowUnarmed);
    // A two-handed monster's integrity after losing a hand: both hands -> that one missing,
    // the other one missing -> none; any other state stays. Each monster declares its own
    // enumeration with the members BOTH_HANDS, LEFT_HAND_MISSING, RIGHT_HAND_MISSING, NO_HANDS.
    template <class Integrity>
    static Integrity AfterHandLost(Integrity state, bool left) {
        const Integrity lost = left ? Integrity::LEFT_HAND_MISSING : Integrity::RIGHT_HAND_MISSING;
        const Integrity other = left ? Integrity::RIGHT_HAND_MISSING : Integrity::LEFT_HAND_MISSING;
        if (state == Integrity::BOTH_HANDS) return lost;
        if (state == other) return Integrity::NO_HANDS;
        return state;
    }
    // The hand of a one-handed blow: the one left when the other is missing, else a coin toss
    // (with no hands as well).
    template <class Integrity>
    static bool StrikingHandIsLeft(Integrity state) {
        if (state == Integrity::LEFT_HAND_MISSING) return false;
        if (state == Integrity::RIGHT_HAND_MISSING) return true;
        return CoinToss();
    }

private:
    static bool CoinToss();
};

}  // namespace game
