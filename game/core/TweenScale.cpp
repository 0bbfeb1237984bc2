/*
 * Blends an object's local scale towards a target that BeginCycle draws. Apply and ApplyEnd write
 * nothing once the object is gone.
 */
#include "game/core/TweenScale.h"

#include "game/core/TweenKindStep.h"

namespace game {

TweenScale::TweenScale(engine::GameObject* obj, const Easing* easing, engine::Vector3 fromMin,
                       engine::Vector3 fromMax, engine::Vector3 toMin, engine::Vector3 toMax, float timeMin,
                       float timeMax)
    : fromMin(fromMin), fromMax(fromMax), toMin(toMin), toMax(toMax), obj(obj) {
    this->easing = easing;
    this->timeMin = timeMin;
    this->timeMax = timeMax;
}

engine::Routine TweenScale::Logic() {
    return RunKind<TweenScale>();
}

CycleStart TweenScale::BeginCycle(bool forward, int) {
    if (!obj) return CycleStart::TargetGone;
    // The start is the live scale, so fromMin and fromMax serve only as the target bounds of a
    // backward cycle.
    from = obj->GetTransform().localScale;
    to = forward ? RandomVector3(toMin, toMax) : RandomVector3(fromMin, fromMax);
    return (to - from).SqrMagnitude() > 0.0f ? CycleStart::Ready : CycleStart::NoDistance;
}

bool TweenScale::Apply(StepContext&, float eased) {
    // Unclamped, so an easing may overshoot: from 1 to 2, an eased value of 1.2 gives 2.2.
    if (obj) obj->GetTransform().localScale = engine::Vector3::LerpUnclamped(from, to, eased);
    return true;
}

bool TweenScale::ApplyEnd(StepContext&) {
    if (obj) obj->GetTransform().localScale = to;
    return true;
}

}  // namespace game
