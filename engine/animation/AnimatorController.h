#pragma once
// The authored description of an animator: its parameters in order, and per layer the states
// (clip length, loop, speed, events), the entry state, and the transitions with their
// conditions. It is plain data written by content and shared by every Animator that plays
// it. The first Animator it is assigned to checks and compiles it, the compiled form is kept
// here for the others, and every Animator reads its names and events from then on, so a
// controller is not changed once assigned (if it must be, Changed() is called after the edit,
// before it is assigned again). A copy starts without a compiled form.
//
// The builder calls return references that stay valid while more is added (states, layers
// and transitions are kept in deques), so a whole controller can be written in one function.
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AnimatorCompiledForm;

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Trigger;
    int nameHash = 0;  // StringToHash(name); set by AddParameter and again by the Animator
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If and IfNot read bools and triggers; Greater and Less read ints and floats; Equals and
// NotEqual read ints (and floats, compared exactly).
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// Every condition must hold, and the exit time must have been reached when the transition
// has one. Triggers named by the conditions are consumed when the transition is taken.
struct AnimatorStateTransition {
    // Empty: "<source> -> <destination>", the source of an any-state transition being
    // "AnyState" (an exit transition's destination is "Exit").
    std::string name;
    std::string destinationState;
    bool isExit = false;  // back to the layer's entry state
    std::vector<AnimatorCondition> conditions;
    // Normalized time of the source state. Below 1 in a looping state it is met once per loop;
    // otherwise it is met from that time on.
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;  // the crossfade; seconds, or source lengths without fixed duration
    bool hasFixedDuration = true;
    float offset = 0.0f;  // normalized start time in the destination
    // Any-state transitions only: may restart the state that is already playing (or being
    // entered). Off for transitions on bools, which would otherwise fire every frame.
    bool canTransitionToSelf = true;

    AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, float threshold, std::string parameter);
    AnimatorStateTransition& If(std::string parameter) {
        return AddCondition(AnimatorConditionMode::If, 0, std::move(parameter));
    }
    AnimatorStateTransition& IfNot(std::string parameter) {
        return AddCondition(AnimatorConditionMode::IfNot, 0, std::move(parameter));
    }
    AnimatorStateTransition& WithExitTime(float normalized);
    AnimatorStateTransition& WithDuration(float seconds);
    AnimatorStateTransition& Named(std::string transitionName);
};

// An event of a state's clip: at `time` seconds into the clip (or at a normalized time), it
// calls the receivers registered under `functionName` on the animator. It fires once per
// pass over its time: once for a clip that plays once, once per loop for a looping one.
struct AnimationEvent {
    std::string functionName;
    float time = 0.0f;
    bool timeIsNormalized = false;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    float length = 1.0f;  // seconds of the state's clip; a state without a positive length runs 1 s
    bool loop = false;
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter multiplying the speed; empty for none
    std::deque<AnimatorStateTransition> transitions;  // evaluated in this order
    std::vector<AnimationEvent> events;

    AnimatorStateTransition& AddTransition(std::string destination);
    AnimatorStateTransition& AddExitTransition();
    AnimationEvent& AddEvent(std::string functionName, float seconds);
    AnimationEvent& AddEventNormalized(std::string functionName, float normalizedTime);
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0f;
    std::string defaultState;  // the entry state; empty for the first state
    std::deque<AnimatorState> states;
    std::deque<AnimatorStateTransition> anyStateTransitions;  // evaluated before the state's own

    AnimatorState& AddState(std::string stateName, float length = 1.0f, bool loop = false);
    AnimatorStateTransition& AddAnyStateTransition(std::string destination);
};

class AnimatorController {
public:
    AnimatorController() = default;
    explicit AnimatorController(std::string controllerName) : name(std::move(controllerName)) {}

    // Parameters keep the order in which they are added: game code addresses them by position.
    AnimatorController& AddParameter(std::string parameterName, AnimatorControllerParameterType type);
    AnimatorController& AddTrigger(std::string parameterName);
    AnimatorController& AddBool(std::string parameterName, bool defaultValue = false);
    AnimatorController& AddInt(std::string parameterName, int defaultValue = 0);
    AnimatorController& AddFloat(std::string parameterName, float defaultValue = 0.0f);
    // The first layer is the base layer; its weight is always 1.
    AnimatorControllerLayer& AddLayer(std::string layerName, float defaultWeight = 1.0f);
    // Drops the compiled form after an edit, so the next Animator assigned compiles it again.
    void Changed() const { compiled.form.reset(); }

    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::deque<AnimatorControllerLayer> layers;

private:
    friend class Animator;
    // Not carried by copies, which are made to be edited.
    struct CompiledSlot {
        CompiledSlot() = default;
        CompiledSlot(const CompiledSlot&) {}
        CompiledSlot& operator=(const CompiledSlot&) {
            form.reset();
            return *this;
        }
        std::shared_ptr<const AnimatorCompiledForm> form;
    };
    mutable CompiledSlot compiled;  // built by the first Animator
};

}  // namespace engine
