/*
 * Turns a JSON object into an animator controller and refuses it at the first fault found.
 * Parameters are read first, then the layers one by one, because transition conditions are checked
 * against the parameters already collected. Within a layer the states go in before the
 * transitions, for the same reason. Faults are recorded on the JSON readers rather than returned,
 * so the helpers simply stop and the outermost function checks its reader before handing anything
 * over.
 */
#include "content/core/AnimatorTable.h"

#include <set>
#include <string>
#include <vector>

#include "engine/json/JsonObjectReader.h"

namespace content {

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorControllerParameterType;
using engine::JsonObjectReader;

struct ParameterName {
    const char* name;
    AnimatorControllerParameterType type;
};
// Matching against these names is exact, so "bool" or "Integer" is refused.
constexpr ParameterName kTypes[] = {{"Trigger", AnimatorControllerParameterType::Trigger},
                                    {"Bool", AnimatorControllerParameterType::Bool},
                                    {"Int", AnimatorControllerParameterType::Int},
                                    {"Float", AnimatorControllerParameterType::Float}};

struct ModeName {
    const char* name;
    AnimatorConditionMode mode;
};
constexpr ModeName kModes[] = {
    {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
    {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
    {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};

// Tells a missing key from a faulty value: the fault is put on the reader under the key's name,
// and the caller only has to return.
bool Require(JsonObjectReader& r, const char* name) {
    if (r.Has(name)) return true;
    r.Reject(name, "is missing");
    return false;
}

// Returns nothing: after a fault it leaves early, and the caller learns of it from the reader's
// Ok().
void ReadParameters(JsonObjectReader& r, engine::AnimatorController& out) {
    if (!Require(r, "parameters")) return;
    std::set<std::string> names;
    for (JsonObjectReader& p : r.ReadObjects("parameters")) {
        std::string name;
        std::string type;
        if (!Require(p, "name") || !Require(p, "type")) return;
        p.Read("name", name);
        p.Read("type", type);
        if (!p.Ok()) return;
        const ParameterName* kind = nullptr;
        for (const ParameterName& t : kTypes)
            if (type == t.name) kind = &t;
        if (!kind) {
            p.Reject("type", "is not a parameter type");
            return;
        }
        // The set's insert reports false for a name already present, which catches a duplicate
        // before it reaches the controller. Conditions refer to parameters by name alone, so two
        // of the same name could not be told apart.
        if (!names.insert(name).second) {
            p.Reject("name", "repeats the name of another parameter");
            return;
        }
        out.AddParameter(name, kind->type);
        engine::AnimatorControllerParameter& added = out.parameters.back();
        // One JSON number fills all three default fields whatever the type is: 2.7 gives float
        // 2.7, int 2 and bool true, while 0.5 gives int 0 but still bool true. A Bool's default is
        // therefore written as a number, such as 1.
        p.Read("default", added.defaultFloat);
        added.defaultInt = static_cast<int>(added.defaultFloat);
        added.defaultBool = added.defaultFloat != 0.0f;
    }
}

// Gives null for an unknown name. The pointer leads into the controller's own list, so it should
// not be kept while parameters are still being added.
const engine::AnimatorControllerParameter* FindParameter(const engine::AnimatorController& c,
                                                         const std::string& name) {
    for (const engine::AnimatorControllerParameter& p : c.parameters)
        if (p.name == name) return &p;
    return nullptr;
}

// Fills `out` without touching the controller, so a transition that fails half way is never
// attached to a state. `states` must hold every state name of the layer by now, and `c` every
// parameter.
bool ReadTransition(JsonObjectReader& t, const engine::AnimatorController& c,
                    const std::set<std::string>& states, engine::AnimatorStateTransition& out) {
    bool exit = false;
    t.Read("exit", exit);
    // An exit needs no destination, so a "to" written beside "exit": true is neither read nor
    // checked.
    if (!exit) {
        if (!Require(t, "to")) return false;
        t.Read("to", out.destinationState);
        if (t.Ok() && !states.count(out.destinationState)) {
            t.Reject("to", "is not a state of its layer");
            return false;
        }
    }
    out.isExit = exit;
    t.Read("name", out.name);
    // The key's presence is what switches the exit time on, so "exitTime": 0 differs from leaving
    // it out.
    if (t.Has("exitTime")) {
        out.hasExitTime = true;
        t.Read("exitTime", out.exitTime);
    }
    t.Read("duration", out.duration);
    t.Read("fixedDuration", out.hasFixedDuration);
    t.Read("offset", out.offset);
    t.Read("canTransitionToSelf", out.canTransitionToSelf);
    for (JsonObjectReader& k : t.ReadObjects("conditions")) {
        std::string mode;
        std::string parameter;
        float threshold = 0.0f;
        if (!Require(k, "mode") || !Require(k, "parameter")) return false;
        k.Read("mode", mode);
        k.Read("parameter", parameter);
        k.Read("threshold", threshold);
        if (!k.Ok()) return false;
        const ModeName* m = nullptr;
        for (const ModeName& n : kModes)
            if (mode == n.name) m = &n;
        if (!m) {
            k.Reject("mode", "is not a condition mode");
            return false;
        }
        if (!FindParameter(c, parameter)) {
            k.Reject("parameter", "is not a parameter of the controller");
            return false;
        }
        // The threshold stays 0 when not given, even for modes such as "Greater" that compare with
        // it.
        out.AddCondition(m->mode, threshold, parameter);
    }
    return t.Ok();
}

void ReadLayer(JsonObjectReader& l, engine::AnimatorController& out) {
    if (!Require(l, "name") || !Require(l, "states")) return;
    std::string name;
    float weight = 1.0f;
    l.Read("name", name);
    l.Read("defaultWeight", weight);
    if (!l.Ok()) return;
    // This reference is used until the function ends, so no other layer may be added to `out` in
    // the meantime.
    engine::AnimatorControllerLayer& layer = out.AddLayer(name, weight);
    l.Read("defaultState", layer.defaultState);

    // Every state first, so transitions may lead to states listed after them.
    std::vector<JsonObjectReader> stateReaders = l.ReadObjects("states");
    std::set<std::string> names;
    for (JsonObjectReader& s : stateReaders) {
        std::string stateName;
        float length = 1.0f;
        bool loop = false;
        if (!Require(s, "name") || !Require(s, "length")) return;
        s.Read("name", stateName);
        s.Read("length", length);
        s.Read("loop", loop);
        if (!s.Ok()) return;
        // A length left out is refused above and zero or less is refused here, so the 1.0 it
        // starts from never stands in for a real clip.
        if (length <= 0.0f) {
            s.Reject("length", "is not a positive number of seconds");
            return;
        }
        if (!names.insert(stateName).second) {
            s.Reject("name", "repeats the name of another state");
            return;
        }
        engine::AnimatorState& state = layer.AddState(stateName, length, loop);
        s.Read("speed", state.speed);
        s.Read("tag", state.tag);
    }
    // An empty default state passes unchecked, so a layer may leave it out. The l.Ok() test keeps
    // an earlier fault from being followed by a second one here.
    if (l.Ok() && !layer.defaultState.empty() && !names.count(layer.defaultState)) {
        l.Reject("defaultState", "is not a state of the layer");
        return;
    }
    // Reader i belongs to state i because the first pass added exactly one state per reader, in
    // order, and left the function on any refusal. Skipping a state there would hang transitions
    // on the wrong one.
    for (size_t i = 0; i < stateReaders.size(); ++i) {
        JsonObjectReader& s = stateReaders[i];
        engine::AnimatorState& state = layer.states[i];
        for (JsonObjectReader& t : s.ReadObjects("transitions")) {
            engine::AnimatorStateTransition probe;
            if (!ReadTransition(t, out, names, probe)) return;
            engine::AnimatorStateTransition& added =
                probe.isExit ? state.AddExitTransition() : state.AddTransition(probe.destinationState);
            // The whole probe is copied over the new entry, so its timing and conditions arrive
            // together with the destination.
            added = probe;
        }
        for (JsonObjectReader& e : s.ReadObjects("events")) {
            std::string function;
            float time = 0.0f;
            bool normalized = false;
            if (!Require(e, "function") || !Require(e, "time")) return;
            e.Read("function", function);
            e.Read("time", time);
            e.Read("normalized", normalized);
            if (!e.Ok()) return;
            // The flag picks how `time` is meant: 0.5 is half a second in the plain form, but half
            // of the clip when normalized, which is one second in a clip of length 2.
            engine::AnimationEvent& event =
                normalized ? state.AddEventNormalized(function, time) : state.AddEvent(function, time);
            e.Read("float", event.floatParameter);
            e.Read("int", event.intParameter);
            e.Read("string", event.stringParameter);
        }
    }
    for (JsonObjectReader& t : l.ReadObjects("anyStateTransitions")) {
        engine::AnimatorStateTransition probe;
        if (!ReadTransition(t, out, names, probe)) return;
        // ReadTransition accepts exits, since they are valid from a state, so they have to be
        // turned away here.
        if (probe.isExit) {
            t.Reject("exit", "is not possible from any state");
            return;
        }
        layer.AddAnyStateTransition(probe.destinationState) = probe;
    }
}

}  // namespace

// Builds into a local controller and moves it out only at the end, so `out` keeps its old content
// when reading fails.
bool ReadAnimatorController(JsonObjectReader& reader, engine::AnimatorController& out) {
    engine::AnimatorController controller;
    reader.Read("name", controller.name);
    ReadParameters(reader, controller);
    if (reader.Ok() && Require(reader, "layers")) {
        for (JsonObjectReader& l : reader.ReadObjects("layers")) {
            ReadLayer(l, controller);
            if (!l.Ok()) break;
        }
        // An empty "layers" array passes the presence check above, so it is caught here.
        if (reader.Ok() && controller.layers.empty()) reader.Reject("layers", "hold no layer");
    }
    if (!reader.Ok()) return false;
    out = std::move(controller);
    return true;
}

}  // namespace content
