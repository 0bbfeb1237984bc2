#include "game/core/TweenValue.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace game {

namespace {
// A callback that restarts its tween every time can send a step round its states forever;
// after this many passes the step waits and goes on at the next frame.
constexpr int kMaxPassesPerStep = 64;
}  // namespace

TweenValue::TweenValue(float fromMin, float fromMax, float toMin, float toMax, float timeMin, float timeMax,
                       UpdateCallback onUpdate, const Easing* easing)
    : fromMin(fromMin), fromMax(fromMax), toMin(toMin), toMax(toMax), onUpdate(std::move(onUpdate)) {
    this->timeMin = timeMin;
    this->timeMax = timeMax;
    this->easing = easing;
}

TweenValue::TweenValue(float from, float to, float time, UpdateCallback onUpdate, const Easing* easing)
    : fromMin(from), fromMax(from), toMin(to), toMax(to), onUpdate(std::move(onUpdate)) {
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
#define TWEEN_FIRE(callback, ...)                    \
    do {                                             \
        if (callback) {                              \
            callback(__VA_ARGS__);                   \
            if (!ctx.tween) return StepResult::Gone; \
        }                                            \
    } while (0)

    for (int pass = 0; pass < kMaxPassesPerStep; ++pass) {
        switch (state) {
            case State::OFF:
                return StepOff(ctx);

            case State::INIT:
                TWEEN_FIRE(onStart);
                diff = 0.0f;
                ctx.startFromPercentPending = startFromPercent > 0.0f;
                timesRepeatRemain_ = timesRepeat;
                if (const StepResult r = StepAfterStart(ctx); r != StepResult::End) return r;
                continue;

            case State::START_DELAY:
                if (const StepResult r = StepStartDelay(ctx); r != StepResult::End) return r;
                continue;

            case State::PREPARE: {
                if (fromMax < fromMin) fromMax = fromMin;
                if (toMax < toMin) toMax = toMin;
                if (timeMax < timeMin) timeMax = timeMin;
                if (looping == Looping::PING_PONG && direction == Direction::RANDOM)
                    direction = engine::Random::Range(0, 2) == 1 ? Direction::BACKWARD : Direction::FORWARD;
                Direction cycle = direction;
                if (cycle == Direction::RANDOM)
                    cycle = engine::Random::Range(0, 2) == 1 ? Direction::BACKWARD : Direction::FORWARD;
                if (cycle == Direction::FORWARD) {
                    fromVal = RandomRange(fromMin, fromMax);
                    toVal = RandomRange(toMin, toMax);
                } else {
                    fromVal = RandomRange(toMin, toMax);
                    toVal = RandomRange(fromMin, fromMax);
                }
                duration = timeMin == timeMax ? timeMin : engine::Random::Range(timeMin, timeMax);
                if (duration <= 0.0f) {
                    engine::Log::Error("Tween duration cannot be <= 0!");
                    if (state != State::OFF) state = lastState = State::OFF;
                    continue;
                }
                diff = toVal - fromVal;
                if (diff == 0.0f) {
                    engine::Log::Error("Tween distance cannot be 0!");
                    if (state != State::OFF) state = lastState = State::OFF;
                    continue;
                }
                if (ctx.startFromPercentPending) {
                    currTime = duration * startFromPercent;
                    ctx.startFromPercentPending = false;
                } else {
                    currTime = 0.0f;
                }
                ctx.useTimeScale = useTimeScale;
                if (tweenEvent) tweenEvent->fired = false;
                UnfireTweenEvents();
                if (looping == Looping::PING_PONG)
                    direction = direction == Direction::FORWARD ? Direction::BACKWARD : Direction::FORWARD;
                TWEEN_FIRE(onPrepared);
                if (state != State::PREPARE) return StepResult::Wait;
                state = State::ACTIVE;
                continue;
            }

            case State::ACTIVE: {
                float d = GetDeltaTime();
                if (ctx.useTimeScale) d *= _timeScale;
                currTime += d;
                const float p = currTime / duration;
                if (tweenEvent && !tweenEvent->fired && p >= tweenEvent->timePercent()) {
                    tweenEvent->fired = true;
                    TWEEN_FIRE(tweenEvent->action);
                    if (state != State::ACTIVE) continue;
                }
                for (i = 0; i < static_cast<int>(tweenEvents.size()); ++i) {
                    Event& e = tweenEvents[i];
                    if (e.fired || e.timePercent() > p) continue;
                    e.fired = true;
                    TWEEN_FIRE(e.action);
                }
                if (p < 1.0f) {
                    TWEEN_FIRE(onUpdate, fromVal + Eased(p) * diff);
                    return StepResult::Wait;
                }
                if (looping == Looping::OFF || timesRepeatRemain_ == 1) {
                    if (looping != Looping::OFF) timesRepeatRemain_ = 0;
                    state = State::FINISH;
                    continue;
                }
                TWEEN_FIRE(onUpdate, EndValue());
                if (timesRepeatRemain_ >= 2) --timesRepeatRemain_;
                if (delayMax < delayMin) delayMax = delayMin;
                delayTimer = engine::Random::Range(delayMin, delayMax);
                if (delayTimer > 0.0f && onRepeatBeforeDelay) {
                    state = State::REPEAT;
                    TWEEN_FIRE(onRepeat);
                    if (state != State::REPEAT) continue;
                    state = State::DELAY;
                    return StepResult::Wait;
                }
                if (delayTimer > 0.0f) {
                    state = State::DELAY;
                    return StepResult::Wait;
                }
                state = State::REPEAT;
                continue;
            }

            case State::REPEAT:
                TWEEN_FIRE(onRepeat);
                if (state == State::REPEAT) state = State::PREPARE;
                return StepResult::Wait;

            case State::DELAY:
                delayTimer -= GetDeltaTime();
                if (delayTimer > 0.0f) return StepResult::Wait;
                state = onRepeatBeforeDelay ? State::PREPARE : State::REPEAT;
                continue;

            case State::FINISH:
                TWEEN_FIRE(onUpdate, EndValue());
                TWEEN_FIRE(onComplete);
                if (state != State::FINISH) return StepResult::Wait;
                state = State::OFF;
                return StepResult::End;

            case State::PAUSE:
            default:
                return StepResult::Wait;
        }
    }
    return StepResult::Wait;
#undef TWEEN_FIRE
}

}  // namespace game
