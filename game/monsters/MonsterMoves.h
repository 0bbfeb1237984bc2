#pragma once
// Small moves that several regular monsters make the same way: the knocked-out stars put
// away, a sound on one of the sound player's sources, an easing made from an authored curve and
// the sideways dodge. Each is null-safe: a missing animator, sound player or effect makes the
// step do nothing.
#include <cstdint>
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/core/Easing.h"

namespace game {

class Enemy;
class MonsterTranslate;

class MonsterMoves {
public:
    // The stars are stopped only for an enemy that was knocked out, as its Disable asks.
    static void StopKnockedOutStars(const Enemy& enemy);
    static void Sound(const engine::AudioClipRef& clip, float volume, uint8_t source, float pitch);
    static std::unique_ptr<Easing::Curve> CurveEasing(const engine::AnimationCurve& curve) {
        return std::make_unique<Easing::Curve>(curve);
    }

    // The dodge of a monster that does not block: `dodge` played, the body moved by `offset`
    // from where it is and turned back to zero over 1 s, and the whoosh; blocking stays false.
    static void DodgeBy(Enemy& enemy, MonsterTranslate& translate, int dodge, engine::Vector3 offset,
                        const Easing* easing);
    // Whether the player's aim faces left (none: it does not). An aim straight ahead answers
    // by a coin toss, so a move asks once and passes the answer on.
    static bool AimFacesLeft();
    // The dodge away from the aim: `dodge` played, the body moved to `pose` over 1 s, mirrored
    // across x when `aimFacesLeft`, and the whoosh; blocking stays false.
    static void DodgeFromAim(Enemy& enemy, MonsterTranslate& translate, int dodge, engine::Vector3 pose,
                             const Easing* easing, bool aimFacesLeft);
};

}  // namespace game
