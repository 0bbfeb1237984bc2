/*
 * Runs one frame of a tween as a state machine that may pass through several states before it
 * waits or ends. A start goes through INIT and START_DELAY to PREPARE, which draws the cycle's
 * ends and duration; ACTIVE then advances time, fires events and reports values. A finished cycle
 * goes either to FINISH or, by way of REPEAT and an optional DELAY, back to PREPARE. Callbacks may
 * change the state or remove the tween, so both are checked after they run.
 */
#pragma once
// The cycle step of the kinds that run TweenValue's rules: a value between two drawn ends,
// direction by PING_PONG and RANDOM per cycle, startFromPercent, _timeScale, tweenEvents and
// timesRepeat. A kind provides the fields fromMin, fromMax, toMin, toMax, fromVal, toVal and
// diff, `bool Report(StepContext&, float)` (false when a callback removed the tween) and
// `float EndValue() const`.
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/core/Tween.h"

namespace game {

// A callback that restarts its tween every time can send a step round its states forever;
// after this many passes the step waits and goes on at the next frame.
inline constexpr int kMaxTweenPassesPerStep = 64;

template <class Kind>
Tween::StepResult Tween::StepValueCycle(StepContext& ctx) {
    Kind& self = static_cast<Kind&>(*this);
// After a callback the context is tested before any field is touched, since the tween may no
// longer exist. The macro returns from the whole step in that case.
#define TWEEN_FIRE(callback, ...)                    \
    do {                                             \
        if (callback) {                              \
            callback(__VA_ARGS__);                   \
            if (!ctx.tween) return StepResult::Gone; \
        }                                            \
    } while (0)

    for (int pass = 0; pass < kMaxTweenPassesPerStep; ++pass) {
        switch (state) {
            case State::OFF:
                return StepOff(ctx);

            case State::INIT:
                TWEEN_FIRE(onStart);
                self.diff = 0.0f;
                // Kept as pending so that only the first cycle after a start begins part way;
                // PREPARE clears it.
                ctx.startFromPercentPending = startFromPercent > 0.0f;
                timesRepeatRemain_ = timesRepeat;
                if (const StepResult r = StepAfterStart(ctx); r != StepResult::End) return r;
                continue;

            case State::START_DELAY:
                if (const StepResult r = StepStartDelay(ctx); r != StepResult::End) return r;
                continue;

            case State::PREPARE: {
                // A maximum below its minimum is raised to it and stored, so the draws below get
                // ordered bounds.
                if (self.fromMax < self.fromMin) self.fromMax = self.fromMin;
                if (self.toMax < self.toMin) self.toMax = self.toMin;
                if (timeMax < timeMin) timeMax = timeMin;
                // For PING_PONG a random direction is drawn once and stored, so that later cycles
                // alternate from it. Otherwise RANDOM stays in the field and each cycle draws its
                // own.
                if (looping == Looping::PING_PONG && direction == Direction::RANDOM)
                    direction = engine::Random::Range(0, 2) == 1 ? Direction::BACKWARD : Direction::FORWARD;
                Direction cycle = direction;
                if (cycle == Direction::RANDOM)
                    cycle = engine::Random::Range(0, 2) == 1 ? Direction::BACKWARD : Direction::FORWARD;
                if (cycle == Direction::FORWARD) {
                    self.fromVal = RandomRange(self.fromMin, self.fromMax);
                    self.toVal = RandomRange(self.toMin, self.toMax);
                } else {
                    // Backward swaps the two ranges: with from 0 and to 1, fromVal is 1, toVal is
                    // 0 and diff becomes -1.
                    self.fromVal = RandomRange(self.toMin, self.toMax);
                    self.toVal = RandomRange(self.fromMin, self.fromMax);
                }
                duration = timeMin == timeMax ? timeMin : engine::Random::Range(timeMin, timeMax);
                if (duration <= 0.0f) {
                    engine::Log::Error("Tween duration cannot be <= 0!");
                    // A cycle that cannot run switches the tween off, and the next pass lets
                    // StepOff decide the result.
                    if (state != State::OFF) state = lastState = State::OFF;
                    continue;
                }
                self.diff = self.toVal - self.fromVal;
                if (self.diff == 0.0f) {
                    engine::Log::Error("Tween distance cannot be 0!");
                    if (state != State::OFF) state = lastState = State::OFF;
                    continue;
                }
                if (ctx.startFromPercentPending) {
                    // With a duration of 2 and startFromPercent of 0.25, the cycle starts at 0.5.
                    currTime = duration * startFromPercent;
                    ctx.startFromPercentPending = false;
                } else {
                    currTime = 0.0f;
                }
                // Copied once per cycle, so a change to useTimeScale takes effect at the next
                // PREPARE.
                ctx.useTimeScale = useTimeScale;
                if (tweenEvent) tweenEvent->fired = false;
                UnfireTweenEvents();
                // Flipped before onPrepared runs, so that callback already sees the next cycle's
                // direction; this cycle's ends are fixed.
                if (looping == Looping::PING_PONG)
                    direction = direction == Direction::FORWARD ? Direction::BACKWARD : Direction::FORWARD;
                TWEEN_FIRE(onPrepared);
                // If the callback moved the tween to another state, that state is kept and handled
                // at the next frame.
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
                    // Marked before the action runs, so the event cannot fire again in this cycle.
                    tweenEvent->fired = true;
                    TWEEN_FIRE(tweenEvent->action);
                    if (state != State::ACTIVE) continue;
                }
                // The size is read again on each pass, so events added by an action are seen too.
                for (i = 0; i < static_cast<int>(tweenEvents.size()); ++i) {
                    Event& e = tweenEvents[i];
                    if (e.fired || e.timePercent() > p) continue;
                    e.fired = true;
                    TWEEN_FIRE(e.action);
                }
                if (p < 1.0f) {
                    // From 2 to 6, diff is 4, and an eased value of 0.25 reports 3.
                    if (!self.Report(ctx, self.fromVal + Eased(p) * self.diff)) return StepResult::Gone;
                    return StepResult::Wait;
                }
                // The counter stops at 1, so timesRepeat of 3 gives three cycles: 3, 2, 1, then
                // FINISH. A start value of 0 never reaches 1 and loops without end.
                if (looping == Looping::OFF || timesRepeatRemain_ == 1) {
                    if (looping != Looping::OFF) timesRepeatRemain_ = 0;
                    state = State::FINISH;
                    continue;
                }
                // The last cycle skips this report because FINISH makes it, so the end value is
                // reported once per cycle.
                if (!self.Report(ctx, self.EndValue())) return StepResult::Gone;
                if (timesRepeatRemain_ >= 2) --timesRepeatRemain_;
                if (delayMax < delayMin) delayMax = delayMin;
                delayTimer = engine::Random::Range(delayMin, delayMax);
                // Here onRepeat fires ahead of the delay, and DELAY then goes straight to PREPARE.
                // In the other order DELAY leads to REPEAT, so it still fires once per repeat.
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
                // Waiting here puts the next cycle's PREPARE in a later frame.
                return StepResult::Wait;

            case State::DELAY:
                // Unlike active time, the delay is not multiplied by _timeScale.
                delayTimer -= GetDeltaTime();
                if (delayTimer > 0.0f) return StepResult::Wait;
                state = onRepeatBeforeDelay ? State::PREPARE : State::REPEAT;
                continue;

            case State::FINISH:
                if (!self.Report(ctx, self.EndValue())) return StepResult::Gone;
                TWEEN_FIRE(onComplete);
                // A state changed by onComplete, such as a restart, keeps the routine alive;
                // otherwise the tween goes OFF and the routine ends.
                if (state != State::FINISH) return StepResult::Wait;
                state = State::OFF;
                return StepResult::End;

            case State::PAUSE:
            default:
                return StepResult::Wait;
        }
    }
    // Reached when the pass limit runs out; the current state is kept for the next frame.
    return StepResult::Wait;
#undef TWEEN_FIRE
}

}  // namespace game
