#pragma once
// What the regular monsters share beyond the Enemy flow: reading their animation conditions
// by parameter position, the pattern's attack roll and the attack's break window, and the glue
// of their steps (the attack's opening, the strike's launch and landing, the timed sounds, the
// integrity steps), so that a monster supplies only its own values. The knock-out, stun, block
// and taunt are the base's (Enemy::reactions).
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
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
    // What a whole-body move moves: the parent of the animated model (the model itself shakes
    // on hits), else the enemy's own transform.
    static engine::Transform* MovedBody(Enemy& enemy);
    // The window after an attack's start in which a hit cancels it: `simple` (`simpleAltered`
    // for the altered variant) for SIMPLE, 0.8 of that for every other kind.
    static float BreakGap(DamageType type, bool altered, float simple = 0.7f, float simpleAltered = 0.6f);

    // ---- the glue every regular monster's steps share; each supplies only its values ----
    // The opening of Attack: the base's start, no new action until the attack's pause is over,
    // one random roll on the monster's attackRoll (with the weapon the kinds SIMPLE, HARD,
    // PROJECTILE, without it the reduced bounds and SIMPLE, HARD; each below its bound), the
    // anti-repeat rule; with `hardFromLevel3` a HARD blow is struck as SIMPLE on the player's
    // levels 1 and 2.
    static DamageType RollAttack(Enemy& enemy, bool allowWeapon, bool hardFromLevel3);
    // The same opening for a monster that rolls its own kinds: the base's start, no new action
    // until the attack's pause is over; the roll in [0, 1].
    static float OpenAttack(Enemy& enemy);
    // The close of Strike once its animation and attackTime are set: the attack is under way
    // from now with its break window, HARD shows the punch aura and PROJECTILE the fire aura,
    // and the strike tween lands it after attackTime.
    static void LaunchStrike(Enemy& enemy, DamageType type, float breakGap);
    // The close of a landed blow: the charge aura of a HARD or PROJECTILE attack stopped, then
    // the pause (shorter for a boss-level enemy) before the loop may act again.
    static void EndStrike(Enemy& enemy, DamageType type, float pause);
    // A monster's own clip after `delay` seconds.
    static engine::Routine SoundAfter(float delay, engine::AudioClipRef clip, float volume, uint8_t source,
                                      float pitch);
    // The enemy's fists sound `times` times, the first after `delay`, then every `every` seconds.
    static engine::Routine FistsAfter(float delay, int times = 1, float every = 0.5f);
    // The level's health total over the altered variant's base when the fight uses it.
    static float AlteredHealthTotal(const Enemy& enemy);
    // The pattern's share of a blocked hit that gets through, by how many of the two guarding
    // parts are gone: none 0.5 (a projectile 0.75), one 0.75 (0.9), both all of it.
    static float PatternBlockShare(bool projectile, int guardsLost);
    // One knock-off of a two-part integrity table: from all parts to this part missing, from the
    // other part missing to both missing; any other state stays.
    template <class State>
    static void StepIntegrity(State& state, State full, State thisMissing, State otherMissing, State bothMissing) {
        if (state == full)
            state = thisMissing;
        else if (state == otherMissing)
            state = bothMissing;
    }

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
