#pragma once
// Base of the game's tween engine, and home of the game-wide static helpers (random values,
// angle folding, the real-time rate limiter, range fractions, colour alpha, ordinal and month
// texts) that every subsystem calls as Tween::Something.
//
// A tween is a long-lived, restartable timed animation in cycles. Owners build it once, keep it
// by value, and Start it as often as they like; while it runs, its step routine (from Logic)
// lives on TweenController::inst, so it keeps running when the owner's object is hidden: owners
// stop it with Break. The routine reaches the tween only through a link that the tween cuts
// when it is destroyed or assigned over, so a routine never touches a dead tween.
// Callbacks must not replace themselves (or the event holding them) while they run.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/core/Easing.h"

namespace game {

class Tween {
public:
    enum class State {
        OFF = 0,
        PAUSE = 1,
        INIT = 2,
        PREPARE = 3,
        ACTIVE = 4,
        DELAY = 5,
        START_DELAY = 6,
        REPEAT = 7,
        FINISH = 8
    };
    enum class Looping { OFF = 0, REPEAT = 1, PING_PONG = 2 };
    enum class Direction { FORWARD = 0, BACKWARD = 1, RANDOM = 2 };

    // A callback at a fraction of every cycle; fires once per cycle.
    class Event {
    public:
        Event() = default;
        Event(std::function<void()> action, float timePercent);

        float timePercent() const { return timePercent_; }
        void SetTimePercent(float value);

        std::function<void()> action;
        float timePercent_ = 0.0f;
        bool fired = false;
    };

    Tween() = default;
    // A copy takes the settings and the state, never the routine; assigning over a running
    // tween stops its routine first.
    Tween(const Tween&) = default;
    Tween& operator=(const Tween&) = default;
    virtual ~Tween() = default;

    // A new step routine for this tween; Start hands it to the host.
    virtual engine::Routine Logic() = 0;

    // Common minimum delay for AllowLimitedAction, in seconds.
    static constexpr float minActionDelay = 0.077f;

    // --- properties --------------------------------------------------------------------
    float time() const { return timeMin; }
    // At least 1/120 s; a running cycle keeps its progress fraction at the new length.
    void SetTime(float value);
    float timeLeft() const { return duration - currTime; }
    float timeScale() const { return _timeScale; }
    // Only a value strictly between 0 and 1 is used; anything else means normal speed.
    void SetTimeScale(float value);
    float delay() const { return delayMin; }
    void SetDelay(float value) { delayMin = delayMax = value; }
    int timesRepeatRemain() const { return timesRepeatRemain_; }
    // True while a step routine exists for this tween.
    bool coroutineIsAlive() const { return binding.context != nullptr; }

    // --- control -----------------------------------------------------------------------
    void Start() { Start(-1.0f); }
    // Runs the first step inside the call for a tween at rest; a running tween takes the
    // restart up at its next step.
    void Start(float startDelay);
    void Pause(State stateToReturn);
    void Resume();
    void Break();
    void Finish();
    void RepeatImmediately();
    bool IsActive() const { return state != State::OFF; }
    float GetDeltaTime() const { return unscaledDeltaTime ? UnscaledStepTime() : engine::Time::DeltaTime(); }
    void UnfireTweenEvents();

    static const char* StateName(State s);

    // --- fields ------------------------------------------------------------------------
    float timeMin = 0.0f;
    float timeMax = 0.0f;
    float startFromPercent = 0.0f;
    std::function<void()> onStart;
    std::function<void()> onPrepared;
    std::function<void()> onRepeat;
    bool onRepeatBeforeDelay = false;
    std::function<void()> onBreak;
    std::function<void()> onComplete;
    std::function<void()> onStartDelayComplete;
    float delayMin = -1.0f;
    float delayMax = -1.0f;
    float delayTimer = -1.0f;
    float startDelay = 0.0f;
    float startDelayTimer = -1.0f;
    State lastState = State::OFF;
    State startState = State::INIT;
    Direction direction = Direction::FORWARD;
    Looping looping = Looping::OFF;
    int timesRepeat = 0;
    int timesRepeatRemain_ = 0;
    int i = 0;
    // (The fields a plain step reads are at the end of the class.)

    // --- static helpers -------------------------------------------------------------
    static float RandomRange(float a, float b);
    static bool RandomBoolean();
    static engine::Vector3 RandomVector3(engine::Vector3 a, engine::Vector3 b);
    static engine::Vector3 RandomVector3(float val);
    static engine::Vector3 RandomInversedVector3(engine::Vector3 a, engine::Vector3 b);
    static engine::Vector3 Vector3Multiply(engine::Vector3 a, engine::Vector3 b);
    static float SimplifyEulerAxis(float angle);
    static engine::Vector3 SimplifyEulerAngles(engine::Vector3 angles);
    static engine::Vector3 GetRotation(const engine::Transform& transform,
                                       engine::Space space = engine::Space::Self);
    // Real-time rate limiter; the caller owns lastTimePlayed and starts it at 0.
    static bool AllowLimitedAction(float& lastTimePlayed, float minDelay);
    static float GetValuePercent(float min, float max, float value, bool clamp);
    static engine::Color GetColorWithAlpha(engine::Color color, float alpha);
    static engine::Color GetColorWithAlphaMultiplied(engine::Color color, float alphaMultiplier);
    static std::string IntToOrdinal(int num);
    static std::string MonthToStr(int month);

protected:
    // Lives in the routine's frame. `tween` is cleared when the tween goes away (or is
    // assigned over); the routine checks it after every callback and every wait.
    struct StepContext {
        explicit StepContext(Tween* owner);
        ~StepContext();
        StepContext(const StepContext&) = delete;
        StepContext& operator=(const StepContext&) = delete;

        Tween* tween;
        engine::RoutineTask* task;  // the routine's task, whose stepping may point at the tween
        bool startFromPercentPending = false;
        bool useTimeScale = false;
        bool stop = false;
    };
    enum class StepResult { Wait, End, Gone };

    // The states every kind handles alike. Each returns Wait (wait for the next step), Gone
    // (a callback removed the tween) or End: for StepOff the routine ends, for the other two
    // the step goes on with the state they set.
    StepResult StepOff(StepContext& ctx);
    // The INIT step after onStart and the kind's own resets: start delay, then startState.
    StepResult StepAfterStart(StepContext& ctx);
    StepResult StepStartDelay(StepContext& ctx);
    // The whole step of a kind that drives one value of a scene object (TweenKindStep.h).
    template <class Kind>
    StepResult StepKind(StepContext& ctx, int& cycles);
    template <class Kind>
    engine::Routine RunKind();
    // The whole step of a kind that follows TweenValue's cycle rules (TweenValueCycle.h).
    template <class Kind>
    StepResult StepValueCycle(StepContext& ctx);

    // The easing's value, or the progress itself without one.
    float Eased(float value) const { return easing ? easing->Evaluate(value) : value; }

private:
    // Kept out of line: it reads TweenController, which sits above this header.
    static float UnscaledStepTime();

    // Which routine runs this tween and where. Copies start unbound; assigning over a bound
    // tween, or destroying it, cuts the link and stops the routine through its host.
    struct Binding {
        Binding() = default;
        Binding(const Binding&) {}
        Binding& operator=(const Binding&) {
            Release();
            return *this;
        }
        ~Binding() { Release(); }
        void Release();

        StepContext* context = nullptr;
        engine::Ref<engine::Behaviour> host;
        engine::RoutineHandle handle;
    };
    Binding binding;

public:
    // The fields a plain step of a running tween reads come last, next to the first fields of
    // the kind (its own step fields), so that step touches as few cache lines as possible.
    std::optional<Event> tweenEvent;  // its engaged flag sits at its end
    float duration = -1.0f;
    float currTime = 0.0f;
    float _timeScale = 1.0f;
    State state = State::OFF;
    const Easing* easing = nullptr;
    bool useTimeScale = false;
    bool unscaledDeltaTime = false;
    bool lateUpdate = false;
    std::vector<Event> tweenEvents;
};

}  // namespace game
