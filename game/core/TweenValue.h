#pragma once
// The tween that the whole game builds: animates one float between two ranges and hands each
// value to onUpdate. With only onComplete set it serves as a timer.
#include <functional>

#include "game/core/Tween.h"

namespace game {

class TweenValue : public Tween {
public:
    using UpdateCallback = std::function<void(float)>;

    TweenValue() = default;
    // Ranges and time taken as given (the time is not clamped).
    TweenValue(float fromMin, float fromMax, float toMin, float toMax, float timeMin, float timeMax,
               UpdateCallback onUpdate, const Easing* easing = nullptr);
    TweenValue(float from, float to, float time, UpdateCallback onUpdate, const Easing* easing = nullptr);
    // 0 to 1 over `time` seconds.
    TweenValue(float time, UpdateCallback onUpdate, const Easing* easing = nullptr);
    // 0 to 1 over a time drawn in timeMin..timeMax at every cycle.
    TweenValue(float timeMin, float timeMax, UpdateCallback onUpdate, const Easing* easing = nullptr);
    // Out of line: owners assign tweens in their start-up, and an inline copy of these in every
    // caller made hundreds of kilobytes of code that each start-up ran once.
    TweenValue(const TweenValue&);
    TweenValue(TweenValue&&);
    TweenValue& operator=(const TweenValue&);
    TweenValue& operator=(TweenValue&&);
    ~TweenValue() override;

    engine::Routine Logic() override;

    // A new value takes effect at the next cycle.
    float from() const { return fromMin; }
    void SetFrom(float value) { fromMin = fromMax = value; }
    float to() const { return toMin; }
    void SetTo(float value) { toMin = toMax = value; }

    // The step's fields first (see Tween's fields).
    float fromVal = 0.0f;
    float diff = 0.0f;
    UpdateCallback onUpdate;
    float toVal = 0.0f;
    float fromMin = 0.0f;
    float fromMax = 0.0f;
    float toMin = 0.0f;
    float toMax = 0.0f;

private:
    // One frame's work: dispatches on state, through several states if they say so, until
    // one waits or the routine ends. Returns Gone as soon as a callback removed the tween.
    friend class Tween;
    StepResult Step(StepContext& ctx);
    template <class Present>
    StepResult PlainStep(bool scaled, Present present);
    template <bool Scaled>
    static engine::WaitKind StepInPlace(engine::RoutineTask& task);
    // Where the plain step's fields begin: tweenEvent's engaged flag, in the bytes just before
    // duration, then on to the end of onUpdate (about 100 bytes).
    const void* PlainStepFields() const { return reinterpret_cast<const char*>(&duration) - 8; }
    bool Report(StepContext& ctx, float value);
    float EndValue() const;
};

}  // namespace game
