/*
 * Moves a transform through the shared kind step: BeginCycle reads the position and draws a
 * target, and Apply and ApplyEnd both write through Write. Reading and writing follow the same
 * space field, so it must not change during a cycle.
 */
#include "game/core/TweenMove.h"

#include "game/core/TweenKindStep.h"

namespace game {

TweenMove::TweenMove(engine::Transform* obj, const Easing* easing, engine::Vector3 fromMin,
                     engine::Vector3 fromMax, engine::Vector3 toMin, engine::Vector3 toMax, float timeMin,
                     float timeMax)
    : fromMin(fromMin), fromMax(fromMax), toMin(toMin), toMax(toMax), obj(obj) {
    this->easing = easing;
    this->timeMin = timeMin;
    this->timeMax = timeMax;
}

TweenMove::TweenMove(engine::Transform* obj, engine::Vector3 from, engine::Vector3 to, float time,
                     const Easing* easing)
    : fromMin(from), fromMax(from), toMin(to), toMax(to), obj(obj) {
    this->easing = easing;
    // Raises a zero time to the minimum, whereas the ranged constructor stores its bounds as given
    // and PREPARE rejects a duration of 0.
    SetTime(time);
}

engine::Routine TweenMove::Logic() {
    return RunKind<TweenMove>();
}

CycleStart TweenMove::BeginCycle(bool forward, int) {
    if (!obj) return CycleStart::TargetGone;
    fromVal = space == engine::Space::Self ? obj->localPosition : obj->Position();
    toVal = forward ? RandomVector3(toMin, toMax) : RandomVector3(fromMin, fromMax);
    // A target equal to the current position makes the step log an error and switch off without
    // onComplete.
    return (toVal - fromVal).SqrMagnitude() > 0.0f ? CycleStart::Ready : CycleStart::NoDistance;
}

bool TweenMove::Apply(StepContext&, float eased) {
    Write(engine::Vector3::LerpUnclamped(fromVal, toVal, eased));
    return true;
}

bool TweenMove::ApplyEnd(StepContext&) {
    Write(toVal);
    return true;
}

void TweenMove::Write(engine::Vector3 position) {
    // If the object goes away in mid-cycle, the cycle still runs out and its callbacks fire; the
    // next BeginCycle ends the tween.
    if (!obj) return;
    if (space == engine::Space::Self)
        obj->localPosition = position;
    else
        obj->SetPosition(position);
}

}  // namespace game
