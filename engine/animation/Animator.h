#pragma once
// Plays an AnimatorController on its object: parameter values, one state machine per layer,
// crossfading transitions and clip events. Headless, no pose is computed; what game code
// reads is the machine's state (current and next state, transition, normalized times) and
// what it receives is the events of the clips, delivered to receivers registered by name.
//
// The world steps every enabled animator once per frame, after Update and the routines that
// wait for the next frame and before LateUpdate, by the scaled frame time (or the unscaled
// one in UnscaledTime mode) times `speed`. A frame allocates nothing: names are hashed when
// the controller is assigned, and lookups by name hash the given text without copying it.
//
// Parameters are addressed by name or by id (StringToHash of the name); the id of the
// parameter at a position of the controller's list is GetParameter(index).nameHash.
// Disabling the animator, or deactivating its object, resets it to its entry states and
// default parameters on the next enable, unless keepAnimatorStateOnDisable is set.
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class World;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::string_view name;  // the state's name; empty when there is no such state
    int shortNameHash = 0;
    int fullPathHash = 0;  // of "<layer>.<state>"
    int tagHash = 0;
    // Whole passes plus the fraction of the current one: 2.25 is a quarter into the third loop.
    // It keeps growing past 1 in a state that does not loop.
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds of one pass at speed 1
    float speed = 0.0f;
    float speedMultiplier = 1.0f;  // the speed parameter's value, 1 without one
    bool loop = false;

    bool IsName(std::string_view stateName) const;  // the short name or "<layer>.<state>"
    bool IsTag(std::string_view tag) const { return StringToHash(tag) == tagHash; }
};

struct AnimatorTransitionInfo {
    std::string_view name;        // empty when no transition runs, and for a CrossFade
    int nameHash = 0;             // StringToHash(name); 0 when no transition runs
    int userNameHash = 0;         // the same id, under the other name engines give it
    float normalizedTime = 0.0f;  // progress of the crossfade, 0 to 1
    float duration = 0.0f;        // seconds
    bool anyState = false;

    bool IsName(std::string_view transitionName) const { return StringToHash(transitionName) == nameHash; }
    bool IsUserName(std::string_view transitionName) const { return IsName(transitionName); }
};

class Animator : public Behaviour {
public:
    using EventCallback = std::function<void(const AnimationEvent&)>;

    ~Animator() override;
    void OnEnable() override;
    void OnDisable() override;

    static int StringToHash(std::string_view text) { return engine::StringToHash(text); }

    // Compiles the controller and starts every layer in its entry state. Mistakes in the data
    // (unknown states or parameters, mismatched condition types) are logged once here and
    // the transitions they concern never fire.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controllerData.get(); }

    // One step of the machine by `deltaTime` seconds (before `speed`); the world calls it.
    void Step(float deltaTime);

    int ParameterCount() const { return static_cast<int>(parameterList.size()); }
    // An empty parameter (logged) when the index is out of range.
    const AnimatorControllerParameter& GetParameter(int index) const;
    const std::vector<AnimatorControllerParameter>& Parameters() const;

    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;

    int LayerCount() const { return static_cast<int>(layers.size()); }
    int GetLayerIndex(std::string_view layerName) const;  // -1 when there is none
    std::string_view GetLayerName(int layer) const;
    // Clamped to 0..1. The base layer's weight stays 1. A layer of weight 0 still runs its
    // machine but fires no events.
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The destination of the running transition; an empty info when none runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateId) const;

    // Jumps to a state at once, cancelling any transition. layer -1: the first layer that has
    // the state. Without a time, a state that is already playing carries on and another one
    // starts at 0. Unknown states are logged.
    static constexpr float kNoTime = -std::numeric_limits<float>::infinity();
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kNoTime);
    void Play(int stateId, int layer = -1, float normalizedTime = kNoTime);
    // Crossfades into a state, the duration in source lengths or in seconds.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = kNoTime);
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                              float normalizedTimeOffset = 0.0f);
    // Every layer back to its entry state and weight, every parameter to its default.
    void Rebind();

    // Receivers of the clips' events, by function name. Several may share a name; they are
    // called in the order they were added. With an owner, the receiver goes quiet once that
    // object is destroyed, so a component can register a callback that captures itself.
    void AddEventReceiver(std::string_view functionName, EventCallback callback);
    void AddEventReceiver(std::string_view functionName, const Object& owner, EventCallback callback);
    void RemoveEventReceivers(const Object& owner);

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;

private:
    friend struct AnimatorCompiledForm;
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Condition {
        AnimatorConditionMode mode;
        int parameter;
        float threshold;
        bool isInt;
    };
    struct Transition {
        std::string_view name;  // the controller's own, or its compiled form's
        int nameHash = 0;
        int destination = -1;
        int conditionsBegin = 0;
        int conditionsEnd = 0;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        float duration = 0.0f;
        bool hasFixedDuration = true;
        float offset = 0.0f;
        bool canTransitionToSelf = true;
        bool anyState = false;
        bool valid = true;
        // One of the conditions on a bool or trigger, checked before the others: most
        // transitions wait on one, so most are ruled out by a single read. -1 when none.
        int gate = -1;
        bool gateValue = true;
    };
    struct Event {
        double time = 0.0;  // normalized, 0..1
        int functionHash = 0;
        const AnimationEvent* source = nullptr;
        bool reportedMissing = false;
    };
    struct State {
        std::string_view name;
        int shortNameHash = 0;
        int fullPathHash = 0;
        int tagHash = 0;
        float length = 1.0f;
        bool loop = false;
        float speed = 1.0f;
        int speedParameter = -1;
        int transitionsBegin = 0;
        int transitionsEnd = 0;
        int eventsBegin = 0;
        int eventsEnd = 0;
    };
    struct Playing {
        int state = -1;
        double time = 0.0;      // normalized
        double previous = 0.0;  // before the last step
        bool fresh = true;      // entered at `time`: an event exactly there is still to fire
    };
    struct Layer {
        std::string_view name;
        float defaultWeight = 1.0f;
        float weight = 1.0f;
        int firstState = 0;
        int stateCount = 0;
        int entry = -1;
        int anyBegin = 0;
        int anyEnd = 0;
        Playing current;
        Playing next;
        bool inTransition = false;
        int transition = -1;  // index into transitions; -1 for a CrossFade
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
        unsigned serial = 0;  // changes whenever the layer jumps, so a callback's jump is seen
        // How many of its valid any-state transitions have their gate open (or no gate): kept
        // as flags change, so that a frame with none open skips them all.
        int anyOpen = 0;
    };
    // An any-state transition gated on a flag: its layer's count moves as the flag does.
    struct GateWatch {
        int layer = 0;
        bool gateValue = true;
    };
    struct Receiver {
        int functionHash = 0;
        bool hasOwner = false;
        Ref<const Object> owner;
        EventCallback callback;
        bool removed = false;
    };

    void Compile();
    static std::shared_ptr<const AnimatorCompiledForm> CompileController(const AnimatorController& c);
    void WarnNoController() const;
    int FindParameter(int id, AnimatorControllerParameterType type, std::string_view nameForLog) const;
    void ReportUnknownParameter(int id, std::string_view nameForLog) const;
    const Layer* LayerAt(int layer) const;
    int FindState(const Layer& l, int id) const;
    bool ResolveState(int id, std::string_view nameForLog, int& layer, int& state) const;
    AnimatorStateInfo InfoOf(const Playing& p) const;
    float EffectiveSpeed(const State& s) const;

    // Each returns false when a callback changed what the step was working on.
    bool StepLayer(Layer& l, float delta);
    bool Advance(Layer& l, Playing& p, float delta, bool fire);
    bool FireEvents(Layer& l, const State& s, double from, double to, bool inclusive);
    void Dispatch(Event& e, std::string_view stateName);
    bool StillStepping(const Layer& l, unsigned layerSerial) const;
    void EvaluateTransitions(Layer& l);
    bool GateOpen(const Transition& t) const {
        return t.gate < 0 || values[static_cast<size_t>(t.gate)].b == t.gateValue;
    }
    // Every write of a bool or trigger goes through here, so the layers' counts stay true.
    void SetFlag(size_t parameter, bool value);
    void CountOpenAnyStateTransitions();
    bool ConditionsHold(const Transition& t) const;
    bool ExitTimeReached(const Transition& t, const Playing& p) const;
    void StartTransition(Layer& l, int transition);
    void StartCrossFade(Layer& l, int state, float seconds, float offset);
    void CompactReceivers();

    static void StepAll(World& world);
    void Register();
    void Unregister();

    std::shared_ptr<const AnimatorController> controllerData;
    std::shared_ptr<const AnimatorCompiledForm> compiled;  // shared by every animator on the controller
    // The controller's tables, read from its compiled form; the events and layers are copied,
    // as they carry this animator's own state.
    std::span<const AnimatorControllerParameter> parameterList;
    std::vector<ParameterValue> values;
    std::span<const Condition> conditions;
    std::span<const Transition> transitions;
    // By parameter: gateWatches[gateWatchBegin[p] .. gateWatchBegin[p + 1]).
    std::span<const GateWatch> gateWatches;
    std::span<const int> gateWatchBegin;
    std::vector<Event> events;
    std::span<const State> states;
    std::vector<Layer> layers;
    std::deque<Receiver> receivers;  // a deque: a callback may add one while others run
    int dispatching = 0;
    bool receiversRemoved = false;
    unsigned controllerSerial = 0;
    bool registered = false;
    bool disabledOnce = false;
    mutable bool warnedNoController = false;
};

}  // namespace engine
