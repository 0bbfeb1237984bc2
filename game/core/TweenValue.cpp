#include "game/core/TweenValue.h"

#include <utility>

#include "game/core/TweenValueCycle.h"

namespace game {

TweenValue::TweenValue(float fromMin, float fromMax, float toMin, float toMax, float timeMin, float timeMax,
                       UpdateCallback onUpdate, const Easing* easing)
    : onUpdate(std::move(onUpdate)), fromMin(fromMin), fromMax(fromMax), toMin(toMin), toMax(toMax) {
    this->timeMin = timeMin;
    this->timeMax = timeMax;
    this->easing = easing;
}

TweenValue::TweenValue(float from, float to, float time, UpdateCallback onUpdate, const Easing* easing)
    : onUpdate(std::move(onUpdate)), fromMin(from), fromMax(from), toMin(to), toMax(to) {
    SetTime(time);
    this->easing = easing;
}

TweenValue::TweenValue(float time, UpdateCallback onUpdate, const Easing* easing)
    : TweenValue(0.0f, 1.0f, time, std::move(onUpdate), easing) {}

TweenValue::TweenValue(float timeMin, float timeMax, UpdateCallback onUpdate, const Easing* easing)
    : TweenValue(0.0f, 0.0f, 1.0f, 1.0f, timeMin, timeMax, std::move(onUpdate), easing) {}

engine::Routine TweenValue::Logic() {
    StepContext ctx(this);
    diff = 0.0f;
    for (;;) {
        // Only the context reaches the tween from here on: it may be gone after any callback.
        auto* self = static_cast<TweenValue*>(ctx.tween);
        const StepResult plain = self->PlainStep(ctx);
        if (plain == StepResult::Gone) co_return;
        if (plain != StepResult::Wait && self->Step(ctx) != StepResult::Wait) co_return;
        if (self->lateUpdate)
            co_await engine::EndOfFrame{};
        else
            co_await engine::NextFrame{};
        if (!ctx.tween) co_return;
    }
}

// Most frames of a running tween are a plain step inside its cycle: no events to check and
// no state change. They take this short path; End here means "not taken".
inline Tween::StepResult TweenValue::PlainStep(StepContext& ctx) {
    if (state != State::ACTIVE || tweenEvent || !tweenEvents.empty()) return StepResult::End;
    float d = GetDeltaTime();
    if (ctx.useTimeScale) d *= _timeScale;
    const float t = currTime + d;
    const float p = t / duration;
    if (p >= 1.0f) return StepResult::End;
    currTime = t;
    if (onUpdate) {
        onUpdate(fromVal + Eased(p) * diff);
        if (!ctx.tween) return StepResult::Gone;
    }
    return StepResult::Wait;
}

float TweenValue::EndValue() const {
    return easing ? toVal * Eased(1.0f) : toVal;
}

Tween::StepResult TweenValue::Step(StepContext& ctx) {
    return StepValueCycle<TweenValue>(ctx);
}

bool TweenValue::Report(StepContext& ctx, float value) {
    if (!onUpdate) return true;
    onUpdate(value);
    return ctx.tween != nullptr;
}

}  // namespace game
