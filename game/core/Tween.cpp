/*
 * Runs a tween as a state machine stepped by one routine, and adds static helpers for random
 * values, angles, colours and text. Start, Pause, Resume, Break, Finish and RepeatImmediately
 * mostly just set the state, while the Step methods act on it and tell the routine through
 * StepResult how to go on. Callbacks run inside those steps and may destroy the tween, so a
 * StepContext and the tween's Binding point at each other, and a step checks ctx.tween after a
 * callback before it touches a member again.
 */
#include "game/core/Tween.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "game/battle/GameManager.h"
#include "game/core/Easing.h"
#include "game/core/TweenController.h"

namespace game {

Tween::Event::Event(std::function<void()> action, float timePercent) : action(std::move(action)) {
    SetTimePercent(timePercent);
}

void Tween::Event::SetTimePercent(float value) {
    timePercent_ = std::clamp(value, 0.0f, 1.0f);
}

void Tween::SetTime(float value) {
    // The floor of about 1/120 s keeps the duration above zero, so the division below stays valid
    // on later calls.
    const float v = std::max(value, 0.008333334f);
    // Progress keeps its fraction: at 1 s of 2 s, a new time of 4 s moves currTime to 2 s, still
    // halfway.
    if (duration > 0.0f) currTime = v / duration * currTime;
    timeMin = timeMax = duration = v;
}

void Tween::SetTimeScale(float value) {
    // Values strictly between 0 and 1 switch the tween's own scale on; 0, negatives and 1 or more
    // switch it off.
    if (value > 0.0f && value < 1.0f) {
        _timeScale = value;
        useTimeScale = true;
    } else {
        _timeScale = 1.0f;
        useTimeScale = false;
    }
}

void Tween::Start(float startDelayValue) {
    startDelay = startDelayValue;
    state = State::INIT;
    // A live routine picks up the INIT state set above, so a restart must not launch a second one
    // on the same tween.
    if (coroutineIsAlive()) return;
    switch (startState) {
        case State::PAUSE:
        case State::INIT:
        case State::PREPARE:
        case State::DELAY:
        case State::START_DELAY:
            break;
        default:
            engine::Log::Error(std::string("Tween cannot be started from State ") + StateName(startState));
            return;
    }
    engine::Behaviour* host = TweenController::inst.Get();
    if (!host) host = GameManager::inst.Get();
    if (!host) {
        engine::Log::Error("Tween cannot be started without a TweenController or GameManager");
        return;
    }
    // The host is stored before the routine starts because Release needs it to stop the routine,
    // and the first step can already lead there.
    binding.host = host;
    // The first step runs inside this call and may end the tween or its owner: `this` is
    // not touched after it.
    host->StartRoutine(Logic());
}

void Tween::Pause(State stateToReturn) {
    // Refusing a second pause protects lastState, which would otherwise become PAUSE and leave
    // Resume with nowhere to go.
    if (state == State::OFF || state == State::PAUSE || state == State::FINISH) return;
    // OFF as the argument means returning to the state the tween is in now.
    lastState = stateToReturn == State::OFF ? state : stateToReturn;
    state = State::PAUSE;
}

void Tween::Resume() {
    if (state == State::PAUSE) state = lastState;
}

void Tween::Break() {
    // onBreak is called from StepOff, not here.
    if (state != State::OFF) state = lastState = State::OFF;
}

void Tween::Finish() {
    if (state != State::OFF) state = State::FINISH;
}

void Tween::RepeatImmediately() {
    if (state != State::OFF) state = State::REPEAT;
}

float Tween::UnscaledStepTime() {
    return TweenController::GetUnscaledDeltaTime();
}

void Tween::UnfireTweenEvents() {
    for (i = 0; i < static_cast<int>(tweenEvents.size()); ++i)
        tweenEvents[i].fired = false;
}

const char* Tween::StateName(State s) {
    switch (s) {
        case State::OFF:
            return "OFF";
        case State::PAUSE:
            return "PAUSE";
        case State::INIT:
            return "INIT";
        case State::PREPARE:
            return "PREPARE";
        case State::ACTIVE:
            return "ACTIVE";
        case State::DELAY:
            return "DELAY";
        case State::START_DELAY:
            return "START_DELAY";
        case State::REPEAT:
            return "REPEAT";
        case State::FINISH:
            return "FINISH";
    }
    return "UNKNOWN";
}

Tween::StepResult Tween::StepOff(StepContext& ctx) {
    if (!onBreak) return StepResult::End;
    onBreak();
    // A null ctx.tween means the callback destroyed this tween, so even reading state would touch
    // freed memory.
    if (!ctx.tween) return StepResult::Gone;
    return state == State::OFF ? StepResult::End : StepResult::Wait;  // Wait: onBreak restarted it
}

Tween::StepResult Tween::StepAfterStart(StepContext& ctx) {
    if (startDelay > 0.0f) {
        startDelayTimer = startDelay;
        state = State::START_DELAY;
        return StepResult::End;
    }
    // A startDelay of 0 still reports completion at once, while -0.5 or less, such as -1, skips
    // the callback.
    if (startDelay > -0.5f && onStartDelayComplete) {
        onStartDelayComplete();
        if (!ctx.tween) return StepResult::Gone;
        // The callback may have paused or broken the tween; that state is kept instead of being
        // overwritten by the switch below.
        if (state != State::INIT) return StepResult::Wait;
    }
    switch (startState) {
        case State::INIT:
            state = State::PREPARE;
            break;
        case State::DELAY:
            if (delayMin > 0.0f) {
                // A maximum below the minimum is raised to it, so delays of 2 and 0 give a fixed 2
                // s.
                if (delayMax < delayMin) delayMax = delayMin;
                delayTimer = engine::Random::Range(delayMin, delayMax);
            }
            state = State::DELAY;
            break;
        case State::PAUSE:
            if (state != State::OFF && state != State::PAUSE && state != State::FINISH) {
                state = State::PAUSE;
                // Resume goes on to PREPARE; returning to INIT would lead back here and pause the
                // tween again.
                lastState = State::PREPARE;
            }
            break;
        default:
            state = startState;
            break;
    }
    return StepResult::End;
}

Tween::StepResult Tween::StepStartDelay(StepContext& ctx) {
    startDelayTimer -= GetDeltaTime();
    if (startDelayTimer > 0.0f) return StepResult::Wait;
    if (onStartDelayComplete) {
        onStartDelayComplete();
        if (!ctx.tween) return StepResult::Gone;
    }
    // PREPARE follows only if the callback left the state alone, so a pause, break or restart made
    // there stands.
    if (state != State::START_DELAY) return StepResult::Wait;
    state = State::PREPARE;
    return StepResult::End;
}

// The context registers itself with the owner and notes the running routine's handle, which is
// what Release later uses to stop it.
Tween::StepContext::StepContext(Tween* owner) : tween(owner), task(engine::RoutineScheduler::Running()) {
    owner->binding.context = this;
    if (task) owner->binding.handle = engine::RoutineHandle{task->id};
}

Tween::StepContext::~StepContext() {
    if (tween) tween->binding.context = nullptr;
}

void Tween::Binding::Release() {
    if (!context) return;
    // Cutting this link first tells a step in progress that the tween is gone, and keeps the
    // context's destructor from writing to the binding.
    context->tween = nullptr;
    // The task lives as long as the routine's frame, which holds the context.
    if (context->task) context->task->stepping = {};
    context = nullptr;
    if (engine::Behaviour* h = host.Get()) h->StopRoutine(handle);
}

float Tween::RandomRange(float a, float b) {
    // Equal bounds return without drawing a random number; reversed bounds are put in order below.
    if (a == b) return a;
    return engine::Random::Range(std::min(a, b), std::max(a, b));
}

bool Tween::RandomBoolean() {
    return engine::Random::Range(0, 2) == 0;
}

engine::Vector3 Tween::RandomVector3(engine::Vector3 a, engine::Vector3 b) {
    const float x = engine::Random::Range(std::min(a.x, b.x), std::max(a.x, b.x));
    const float y = engine::Random::Range(std::min(a.y, b.y), std::max(a.y, b.y));
    const float z = engine::Random::Range(std::min(a.z, b.z), std::max(a.z, b.z));
    return {x, y, z};
}

engine::Vector3 Tween::RandomVector3(float val) {
    const float x = engine::Random::Range(-val, val);
    const float y = engine::Random::Range(-val, val);
    const float z = engine::Random::Range(-val, val);
    return {x, y, z};
}

engine::Vector3 Tween::RandomInversedVector3(engine::Vector3 a, engine::Vector3 b) {
    engine::Vector3 v = RandomVector3(a, b);
    // Each axis flips its sign independently, so a range of 2 to 3 yields values in 2 to 3 or -3
    // to -2, with nothing in between.
    if (engine::Random::Range(0, 2) == 0) v.x = -v.x;
    if (engine::Random::Range(0, 2) == 0) v.y = -v.y;
    if (engine::Random::Range(0, 2) == 0) v.z = -v.z;
    return v;
}

engine::Vector3 Tween::Vector3Multiply(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3::Scale(a, b);
}

float Tween::SimplifyEulerAxis(float angle) {
    // Whole turns are removed until the angle fits: 270 becomes -90 and 540 becomes 180. Both 180
    // and -180 stay as they are.
    while (angle > 180.0f)
        angle -= 360.0f;
    while (angle < -180.0f)
        angle += 360.0f;
    return angle;
}

engine::Vector3 Tween::SimplifyEulerAngles(engine::Vector3 angles) {
    return {SimplifyEulerAxis(angles.x), SimplifyEulerAxis(angles.y), SimplifyEulerAxis(angles.z)};
}

engine::Vector3 Tween::GetRotation(const engine::Transform& transform, engine::Space space) {
    return SimplifyEulerAngles(space == engine::Space::Self ? transform.LocalEulerAngles()
                                                            : transform.EulerAngles());
}

bool Tween::AllowLimitedAction(float& lastTimePlayed, float minDelay) {
    const float now = engine::Time::RealtimeSinceStartup();
    // A refused call leaves lastTimePlayed alone, so repeated attempts don't extend the wait. With
    // a last time of 10 and a delay of 0.5, 10.4 is refused and 10.5 passes.
    if (now < lastTimePlayed + minDelay) return false;
    lastTimePlayed = now;
    return true;
}

float Tween::GetValuePercent(float min, float max, float value, bool clamp) {
    // min and max must differ. For 10 and 20, a value of 25 gives 1.5, or 1 when clamped.
    const float p = (value - min) / (max - min);
    return clamp ? std::clamp(p, 0.0f, 1.0f) : p;
}

engine::Color Tween::GetColorWithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

engine::Color Tween::GetColorWithAlphaMultiplied(engine::Color color, float alphaMultiplier) {
    color.a *= alphaMultiplier;
    return color;
}

std::string Tween::IntToOrdinal(int num) {
    const std::string s = std::to_string(num);
    auto endsWith = [&](const char* tail) {
        const std::string t(tail);
        return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
    };
    const char* suffix = "th";
    // The teens are tested before the single digits, so 112 becomes "112th" while 22 becomes
    // "22nd".
    if (endsWith("11") || endsWith("12") || endsWith("13"))
        suffix = "th";
    else if (endsWith("1"))
        suffix = "st";
    else if (endsWith("2"))
        suffix = "nd";
    else if (endsWith("3"))
        suffix = "rd";
    return s + suffix;
}

std::string Tween::MonthToStr(int month) {
    static const char* const names[] = {"Jan.", "Feb.", "Mar.", "Apr.", "May",  "Jun.",
                                        "Jul.", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};
    // Months count from 1, and a number outside 1 to 12 gives an empty string instead of reading
    // past the table.
    if (month < 1 || month > 12) return "";
    return names[month - 1];
}

}  // namespace game
