#pragma once
// The one whole-body move a monster runs at a time: a tween that sets the body's local position
// to from + diff x value and a second transform's local Euler angles (an axe's parent, a head)
// likewise. A channel without change is left alone, so a move of the body does not pin the
// axe; a new move restarts the tween from the current pose, so the last one started wins.
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/TweenValue.h"

namespace game {

class Easing;

class MonsterTranslate {
public:
    void Init(engine::Transform* body, engine::Transform* rotated);
    // From the body's current position to `position`, and the rotated transform's current
    // angles to `angles` (the short way round), over `time`.
    void MoveTo(engine::Vector3 position, engine::Vector3 angles, float time, const Easing* easing);
    // From `position` by `offset`; the rotated transform from its current angles to `angles`.
    void MoveBy(engine::Vector3 position, engine::Vector3 offset, engine::Vector3 angles, float time,
                const Easing* easing);
    // Only the body, from `from` to `to`; MoveBodyTo from where it is.
    void MoveBody(engine::Vector3 from, engine::Vector3 to, float time, const Easing* easing);
    void MoveBodyTo(engine::Vector3 to, float time, const Easing* easing) {
        MoveBody(body ? body->localPosition : engine::Vector3{}, to, time, easing);
    }
    void Break() { tween.Break(); }
    bool IsActive() const { return tween.IsActive(); }

    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Transform> rotated;
    engine::Vector3 posFrom, posDiff, rotFrom, rotDiff;
    TweenValue tween;

private:
    void Run(float time, const Easing* easing);
    void Step(float v);
    engine::Vector3 RotationTo(engine::Vector3 angles) const;
};

}  // namespace game
