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

TweenValue::TweenValue(const TweenValue&) = default;
TweenValue::TweenValue(TweenValue&&) = default;
TweenValue& TweenValue::operator=(const TweenValue&) = default;
TweenValue& TweenValue::operator=(TweenValue&&) = default;
TweenValue::~TweenValue() = default;

engine::Routine TweenValue::Logic() {
    StepContext ctx(this);
    diff = 0.0f;
    for (;;) {
        // Only the context reaches the tween from here on: it may be gone after any callback.
        auto* self = static_cast<TweenValue*>(ctx.tween);
        const StepResult plain = self->PlainStep(ctx.useTimeScale, [&ctx] { return ctx.tween != nullptr; });
        if (plain == StepResult::Gone) co_return;
        if (plain != StepResult::Wait && self->Step(ctx) != StepResult::Wait) co_return;
        if (self->lateUpdate) {
            co_await engine::EndOfFrame{};
        } else {
            // The plain steps that follow run in place; the context's time-scale flag only
            // changes while this routine runs, so the choice made here holds until it resumes.
            co_await engine::NextFrameStepping{ctx.useTimeScale ? &StepInPlace<true> : &StepInPlace<false>,
                                               self, self->PlainStepFields()};
        }
        if (!ctx.tween) co_return;
    }
}

// Most frames of a running tween are a plain step inside its cycle (no event falls due and
// no state changes), a paused frame or a frame of the delay between cycles that does not end
// it. They take this short path; End here means "not taken" (nothing changed). The events
// are tested as the full step tests them, so an event's frame takes the full step.
// present() tells, after the callback, whether the tween still exists.
template <class Present>
inline Tween::StepResult TweenValue::PlainStep(bool scaled, Present present) {
    if (state != State::ACTIVE) {
        if (state == State::PAUSE) return StepResult::Wait;
        if (state != State::DELAY) return StepResult::End;
        const float left = delayTimer - GetDeltaTime();
        if (!(left > 0.0f)) return StepResult::End;
        delayTimer = left;
        return StepResult::Wait;
    }
    float d = GetDeltaTime();
    if (scaled) d *= _timeScale;
    const float t = currTime + d;
    const float p = t / duration;
    if (p >= 1.0f) return StepResult::End;
    if (tweenEvent && !tweenEvent->fired && p >= tweenEvent->timePercent()) return StepResult::End;
    for (const Event& e : tweenEvents)
        if (!e.fired && !(e.timePercent() > p)) return StepResult::End;
    currTime = t;
    if (onUpdate) {
        onUpdate(fromVal + Eased(p) * diff);
        if (!present()) return StepResult::Gone;
    }
    return StepResult::Wait;
}

// The scheduler's call in place of resuming Logic at its next-frame wait: a plain step, or a
// resume when Logic has more to do (which repeats the plain check first, and so finds the same).
// Letting the tween go clears the task's stepping, so the tween is reached only while it lives.
template <bool Scaled>
engine::WaitKind TweenValue::StepInPlace(engine::RoutineTask& task) {
    auto* self = static_cast<TweenValue*>(task.stepping.arg);
    if (!self ||
        self->PlainStep(Scaled, [&task] { return task.stepping.arg != nullptr; }) != StepResult::Wait)
        return engine::WaitKind::None;
    return self->lateUpdate ? engine::WaitKind::EndOfFrame : engine::WaitKind::NextFrame;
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
