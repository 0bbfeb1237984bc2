/*
 * Turns an object by blending Euler angles between a cycle's start and its drawn target.
 * BeginCycle fixes both ends, then Apply writes the blend and ApplyEnd the exact target.
 */
#include "game/core/TweenRotate.h"

#include "game/core/TweenKindStep.h"

namespace game {

TweenRotate::TweenRotate(engine::GameObject* obj, const Easing* easing, engine::Vector3 from,
                         engine::Vector3 fromMin, engine::Vector3 fromMax, engine::Vector3 toMin,
                         engine::Vector3 toMax, float timeMin, float timeMax)
    : from(from), fromMin(fromMin), fromMax(fromMax), toMin(toMin), toMax(toMax), obj(obj) {
    this->easing = easing;
    this->timeMin = timeMin;
    this->timeMax = timeMax;
}

engine::Routine TweenRotate::Logic() {
    return RunKind<TweenRotate>();
}

// lastRotation holds the cycle's start: `from` at the first cycle, the last target after.
CycleStart TweenRotate::BeginCycle(bool forward, int cycle) {
    if (!obj) return CycleStart::TargetGone;
    lastRotation = cycle == 0 ? from : to;
    // A backward cycle draws its target from the from bounds.
    to = forward ? RandomVector3(toMin, toMax) : RandomVector3(fromMin, fromMax);
    return (to - lastRotation).SqrMagnitude() > 0.0f ? CycleStart::Ready : CycleStart::NoDistance;
}

bool TweenRotate::Apply(StepContext&, float eased) {
    // Each angle is blended as a plain number, so 0 to 350 turns through 350 degrees rather than
    // back by 10, and an eased value of 1.1 carries a 0 to 90 turn to 99.
    Write(engine::Vector3::LerpUnclamped(lastRotation, to, eased));
    return true;
}

bool TweenRotate::ApplyEnd(StepContext&) {
    Write(to);
    return true;
}

void TweenRotate::Write(engine::Vector3 angles) {
    if (!obj) return;
    if (space == engine::Space::Self)
        obj->GetTransform().SetLocalEulerAngles(angles);
    else
        obj->GetTransform().SetEulerAngles(angles);
}

}  // namespace game
