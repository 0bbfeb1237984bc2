/*
 * Appends default-constructed entries to a controller's containers and fills in the fields the
 * caller gives. Adding a layer, state, transition or event returns the new entry for further
 * settings, while the parameter calls return the controller and the transition setters return the
 * transition, so calls can be chained. Nothing is checked here: destinations and parameters are
 * stored as text, so they can name entries that are added later.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimatorHash.h"

namespace engine {

AnimatorStateTransition& AnimatorStateTransition::AddCondition(AnimatorConditionMode mode, float threshold,
                                                               std::string parameter) {
    // The braces follow the field order of AnimatorCondition (mode, parameter, threshold), which
    // differs from the argument order.
    conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
}

AnimatorStateTransition& AnimatorStateTransition::WithExitTime(float normalized) {
    hasExitTime = true;
    exitTime = normalized;
    return *this;
}

AnimatorStateTransition& AnimatorStateTransition::WithDuration(float seconds) {
    duration = seconds;
    // Set again so the value counts as seconds even if the flag was cleared before, when it would
    // be read as source lengths.
    hasFixedDuration = true;
    return *this;
}

AnimatorStateTransition& AnimatorStateTransition::Named(std::string transitionName) {
    name = std::move(transitionName);
    return *this;
}

AnimatorStateTransition& AnimatorState::AddTransition(std::string destination) {
    AnimatorStateTransition& t = transitions.emplace_back();
    t.destinationState = std::move(destination);
    return t;
}

// Leaves destinationState empty; isExit alone marks where the transition leads.
AnimatorStateTransition& AnimatorState::AddExitTransition() {
    AnimatorStateTransition& t = transitions.emplace_back();
    t.isExit = true;
    return t;
}

// Events are kept in a vector, so finish with the returned reference before adding another event
// to the same state.
AnimationEvent& AnimatorState::AddEvent(std::string functionName, float seconds) {
    AnimationEvent& e = events.emplace_back();
    e.functionName = std::move(functionName);
    e.time = seconds;
    return e;
}

AnimationEvent& AnimatorState::AddEventNormalized(std::string functionName, float normalizedTime) {
    // The value passes through the seconds argument unchanged; the flag below gives it its
    // meaning, so 0.5 is half way through the clip and not half a second.
    AnimationEvent& e = AddEvent(std::move(functionName), normalizedTime);
    e.timeIsNormalized = true;
    return e;
}

AnimatorState& AnimatorControllerLayer::AddState(std::string stateName, float length, bool loop) {
    AnimatorState& s = states.emplace_back();
    s.name = std::move(stateName);
    s.length = length;
    s.loop = loop;
    return s;
}

AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string destination) {
    AnimatorStateTransition& t = anyStateTransitions.emplace_back();
    t.destinationState = std::move(destination);
    return t;
}

AnimatorController& AnimatorController::AddParameter(std::string parameterName,
                                                     AnimatorControllerParameterType type) {
    AnimatorControllerParameter& p = parameters.emplace_back();
    // Hashed before the next line moves the text out of parameterName.
    p.nameHash = StringToHash(parameterName);
    p.name = std::move(parameterName);
    p.type = type;
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string parameterName) {
    return AddParameter(std::move(parameterName), AnimatorControllerParameterType::Trigger);
}

AnimatorController& AnimatorController::AddBool(std::string parameterName, bool defaultValue) {
    AddParameter(std::move(parameterName), AnimatorControllerParameterType::Bool);
    // AddParameter has just appended the entry, so back() is the new parameter.
    parameters.back().defaultBool = defaultValue;
    return *this;
}

AnimatorController& AnimatorController::AddInt(std::string parameterName, int defaultValue) {
    AddParameter(std::move(parameterName), AnimatorControllerParameterType::Int);
    parameters.back().defaultInt = defaultValue;
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string parameterName, float defaultValue) {
    AddParameter(std::move(parameterName), AnimatorControllerParameterType::Float);
    parameters.back().defaultFloat = defaultValue;
    return *this;
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName, float defaultWeight) {
    AnimatorControllerLayer& l = layers.emplace_back();
    l.name = std::move(layerName);
    l.defaultWeight = defaultWeight;
    return l;
}

}  // namespace engine
