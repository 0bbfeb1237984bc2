#pragma once
// The step shared by the kinds that drive one value of a scene object directly (wait, move,
// rotation, scale, colour). They start, wait out a start delay and pause as TweenValue does,
// but their cycles follow rules of their own: each cycle heads from the kind's start value to
// a target drawn from the bounds of its direction, the direction flips every cycle whenever
// the tween loops, only tweenEvent fires, and cycles are counted here rather than in
// timesRepeatRemain.
//
// A kind provides:
//   CycleStart BeginCycle(bool forward, int cycle): picks its start and target;
//   bool Apply(StepContext&, float eased) and bool ApplyEnd(StepContext&): write the value
//   (false when a callback removed the tween).
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/core/Tween.h"

namespace game {

enum class CycleStart { Ready, NoDistance, TargetGone };

template <class Kind>
Tween::StepResult Tween::StepKind(StepContext& ctx, int& cycles) {
    Kind& kind = static_cast<Kind&>(*this);
    // A callback that restarts its tween every time must not hold the step forever.
    for (int pass = 0; pass < 64; ++pass) {
        switch (state) {
            case State::OFF:
                return StepOff(ctx);

            case State::INIT:
                if (onStart) {
                    onStart();
                    if (!ctx.tween) return StepResult::Gone;
                }
                cycles = 0;
                if (const StepResult r = StepAfterStart(ctx); r != StepResult::End) return r;
                continue;

            case State::START_DELAY:
                if (const StepResult r = StepStartDelay(ctx); r != StepResult::End) return r;
                continue;

            case State::PREPARE: {
                if (timeMax < timeMin) timeMax = timeMin;
                if (direction == Direction::RANDOM)
                    direction = RandomBoolean() ? Direction::FORWARD : Direction::BACKWARD;
                duration = timeMin == timeMax ? timeMin : engine::Random::Range(timeMin, timeMax);
                if (duration <= 0.0f) {
                    engine::Log::Error("Tween duration cannot be <= 0!");
                    state = lastState = State::OFF;
                    continue;
                }
                const CycleStart start = kind.BeginCycle(direction == Direction::FORWARD, cycles);
                if (start != CycleStart::Ready) {
                    if (start == CycleStart::NoDistance) engine::Log::Error("Tween distance cannot be <= 0!");
                    state = lastState = State::OFF;
                    continue;
                }
                currTime = 0.0f;
                if (tweenEvent) tweenEvent->fired = false;
                if (onPrepared) {
                    onPrepared();
                    if (!ctx.tween) return StepResult::Gone;
                    if (state != State::PREPARE) return StepResult::Wait;
                }
                state = State::ACTIVE;
                continue;
            }

            case State::ACTIVE: {
                currTime += GetDeltaTime();
                const float p = currTime / duration;
                if (tweenEvent && !tweenEvent->fired && p >= tweenEvent->timePercent()) {
                    tweenEvent->fired = true;
                    if (tweenEvent->action) {
                        tweenEvent->action();
                        if (!ctx.tween) return StepResult::Gone;
                        if (state != State::ACTIVE) continue;
                    }
                }
                if (p < 1.0f) return kind.Apply(ctx, Eased(p)) ? StepResult::Wait : StepResult::Gone;
                ++cycles;
                if (looping == Looping::OFF || (timesRepeat > 0 && cycles >= timesRepeat)) {
                    state = State::FINISH;
                    continue;
                }
                if (!kind.ApplyEnd(ctx)) return StepResult::Gone;
                direction = direction == Direction::FORWARD ? Direction::BACKWARD : Direction::FORWARD;
                if (delayMax < delayMin) delayMax = delayMin;
                delayTimer = engine::Random::Range(delayMin, delayMax);
                if (delayTimer > 0.0f) {
                    state = State::DELAY;
                    return StepResult::Wait;
                }
                state = State::REPEAT;
                continue;
            }

            case State::DELAY:
                delayTimer -= GetDeltaTime();
                if (delayTimer > 0.0f) return StepResult::Wait;
                state = State::REPEAT;
                continue;

            case State::REPEAT:
                if (onRepeat) {
                    onRepeat();
                    if (!ctx.tween) return StepResult::Gone;
                }
                if (state == State::REPEAT) state = State::PREPARE;
                return StepResult::Wait;

            case State::FINISH:
                if (!kind.ApplyEnd(ctx)) return StepResult::Gone;
                if (onComplete) {
                    onComplete();
                    if (!ctx.tween) return StepResult::Gone;
                }
                if (state != State::FINISH) return StepResult::Wait;
                state = State::OFF;
                return StepResult::End;

            case State::PAUSE:
            default:
                return StepResult::Wait;
        }
    }
    return StepResult::Wait;
}

// The routine of such a kind: one step per frame (or at the end of it) until it ends.
template <class Kind>
engine::Routine Tween::RunKind() {
    StepContext ctx(this);
    int cycles = 0;
    for (;;) {
        auto* self = static_cast<Kind*>(ctx.tween);
        if (self->template StepKind<Kind>(ctx, cycles) != StepResult::Wait) co_return;
        if (self->lateUpdate)
            co_await engine::EndOfFrame{};
        else
            co_await engine::NextFrame{};
        if (!ctx.tween) co_return;
    }
}

}  // namespace game
