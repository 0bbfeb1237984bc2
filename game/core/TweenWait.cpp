/*
 * Runs a timed tween with no target, calling onUpdate on each step.
 */
#include "game/core/TweenWait.h"

#include "game/core/TweenKindStep.h"

namespace game {

TweenWait::TweenWait(float timeMin, float timeMax) {
    this->timeMin = timeMin;
    this->timeMax = timeMax;
}

engine::Routine TweenWait::Logic() {
    return RunKind<TweenWait>();
}

// There is no distance to check, so a cycle can always start.
CycleStart TweenWait::BeginCycle(bool, int) {
    return CycleStart::Ready;
}

bool TweenWait::Apply(StepContext& ctx, float) {
    if (!onUpdate) return true;
    onUpdate();
    return ctx.tween != nullptr;
}

}  // namespace game
