/*
 * Plays the state machines a controller describes: authored data becomes flat tables linked by
 * index, and each layer holds a current state and, during a crossfade, the next one. SetController
 * compiles and rebinds; the tables are built once per controller and copied into each animator.
 * The world's system step runs StepAll, then Step for each animator, and every layer moves its
 * time, fires the events it passed and only then looks for a transition. Event callbacks may call
 * back into the animator, so serial numbers on the animator and its layers tell a running step
 * that it must stop.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
using ParamType = AnimatorControllerParameterType;

// A very fast state in a long frame could loop thousands of times; its events fire for the
// last passes only, so one frame's work stays bounded.
constexpr double kMaxPassesPerStep = 16.0;

// Every enabled animator, in the order they were enabled, with its object's world, so the
// frame's step tells the world's own without reading each animator's object; slots are nulled
// while a step runs and compacted after it.
struct LiveAnimator {
    // Null when the animator left the list during a step; StepAll skips such slots.
    Animator* animator;
    World* world;
};
std::vector<LiveAnimator> live;
// Depth of the StepAll calls in progress. Above zero, Unregister only nulls its slot, because
// erasing would shift the entries under the running loop's index.
int steppingAll = 0;

const char* TypeName(ParamType type) {
    switch (type) {
        case ParamType::Float:
            return "a float";
        case ParamType::Int:
            return "an int";
        case ParamType::Bool:
            return "a bool";
        case ParamType::Trigger:
            return "a trigger";
    }
    return "?";
}

// The widening goes one way. SetTrigger on a plain bool is refused with a warning, since
// transitions clear only parameters of the trigger type and the bool would stay set.
bool Accepts(ParamType wanted, ParamType actual) {
    // Bool reads and writes also reach triggers, which are bools that transitions consume.
    return wanted == actual || (wanted == ParamType::Bool && actual == ParamType::Trigger);
}

// If and IfNot need a bool or trigger, the other modes a number. A mismatch makes the transition
// invalid at compile time, so ConditionsHold can pick the value's field from the mode without
// checking again.
bool ModeFits(AnimatorConditionMode mode, ParamType type) {
    const bool flag = mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
    const bool isFlag = type == ParamType::Bool || type == ParamType::Trigger;
    return flag == isFlag;
}

// One shared instance, so that GetParameter has something to refer to when the index is out of
// range.
const AnimatorControllerParameter& EmptyParameter() {
    static const AnimatorControllerParameter empty;
    return empty;
}
}  // namespace

// A name whose hash is zero matches nothing, even if the info's own hashes are zero. Both the bare
// state name and the "Layer.State" path are accepted.
bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    const int h = StringToHash(stateName);
    return h != 0 && (h == shortNameHash || h == fullPathHash);
}

// Keeps the static list free of dangling pointers if the animator is still registered here;
// otherwise this does nothing.
Animator::~Animator() {
    Unregister();
}

// The first enable leaves alone whatever was set before it, such as parameters or a Play call.
// Later ones start again from the defaults unless keepAnimatorStateOnDisable is set.
void Animator::OnEnable() {
    Register();
    if (disabledOnce && !keepAnimatorStateOnDisable) Rebind();
}

void Animator::OnDisable() {
    Unregister();
    disabledOnce = true;
}

// The world is stored beside the pointer once, at registration. An animator enabled again during a
// step gets a new slot at the end of the list, so it also moves to the end of the stepping order.
void Animator::Register() {
    if (registered) return;
    registered = true;
    live.push_back({this, &GetGameObject().GetWorld()});
    GetGameObject().GetWorld().AddSystemStep(&Animator::StepAll);
}

void Animator::Unregister() {
    if (!registered) return;
    registered = false;
    const auto it =
        std::find_if(live.begin(), live.end(), [this](const LiveAnimator& l) { return l.animator == this; });
    if (it == live.end()) return;
    if (steppingAll > 0)
        it->animator = nullptr;
    else
        live.erase(it);
}

void Animator::StepAll(World& world) {
    ++steppingAll;
    // The count is taken before the loop, so animators enabled by a callback wait for the next
    // step. Indexing is needed because such a push_back may move the vector's storage.
    const size_t n = live.size();
    for (size_t i = 0; i < n; ++i) {
        Animator* a = live[i].animator;
        if (!a || live[i].world != &world) continue;
        // On the list only between OnEnable and OnDisable, so its object is active: the enabled
        // flag is all that is left to read, without a walk up the parents.
        if (!a->Enabled() || a->IsDestroyPending()) continue;
        a->Step(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime()
                                                                  : Time::DeltaTime());
    }
    // Only the outermost call compacts, when no loop holds an index into the list any more.
    if (--steppingAll == 0) std::erase_if(live, [](const LiveAnimator& l) { return !l.animator; });
}

// ---- compiling the controller

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controllerData = std::move(controller);
    // Raised before the tables are replaced, even when the same controller is set again, so that a
    // step interrupted by this call sees that its references to layers and events no longer hold.
    ++controllerSerial;
    Compile();
    Rebind();
}

// What a controller compiles to on its own: every animator that plays it copies these tables and
// keeps only its runtime state. The problems found are kept so that each animator still logs them.
struct AnimatorCompiledForm {
    std::vector<AnimatorControllerParameter> parameterList;
    std::vector<Animator::Condition> conditions;
    std::vector<Animator::Transition> transitions;
    std::vector<Animator::GateWatch> gateWatches;
    std::vector<int> gateWatchBegin;
    std::vector<Animator::Event> events;
    std::vector<Animator::State> states;
    std::vector<Animator::Layer> layers;
    std::deque<std::string> transitionNames;  // a deque: the transitions' names point into it
    std::vector<std::string> problems;
};

// Empties every table before looking at the controller, so a null controller leaves no layers and
// Step returns at once. Callers must follow with Rebind, because the copied layers and the zeroed
// values are not yet at their defaults.
void Animator::Compile() {
    parameterList = {};
    values.clear();
    conditions = {};
    transitions = {};
    gateWatches = {};
    gateWatchBegin = {};
    events.clear();
    states = {};
    layers.clear();
    compiled.reset();
    warnedNoController = false;
    if (!controllerData) return;
    // The compiled form is kept in the controller itself: the first animator to play it does the
    // work and later ones only copy the result.
    std::shared_ptr<const AnimatorCompiledForm>& shared = controllerData->compiled.form;
    if (!shared) shared = CompileController(*controllerData);
    // Holding the form keeps the transition names alive, since the copied transitions point into
    // its deque.
    compiled = shared;
    const AnimatorCompiledForm& f = *compiled;
    for (const std::string& problem : f.problems) Log::Error(problem);
    parameterList = f.parameterList;
    values.resize(parameterList.size());
    conditions = f.conditions;
    transitions = f.transitions;
    gateWatches = f.gateWatches;
    gateWatchBegin = f.gateWatchBegin;
    // These copies must be private to the animator: an event remembers here that its missing
    // receiver was reported, and a layer holds its playing state and weight.
    events = f.events;
    states = f.states;
    layers = f.layers;
}

// Refers to the shared form, not to this animator's own copy; without a controller it is an empty
// list that lives as long as the program.
const std::vector<AnimatorControllerParameter>& Animator::Parameters() const {
    static const std::vector<AnimatorControllerParameter> none;
    return compiled ? compiled->parameterList : none;
}

// Works layer by layer: the states first, then each state's transitions and events, then the
// any-state transitions. Authoring mistakes do not stop the compile. They are noted in problems,
// and the faulty transition is marked invalid or the faulty value is replaced.
std::shared_ptr<const AnimatorCompiledForm> Animator::CompileController(const AnimatorController& c) {
    auto form = std::make_shared<AnimatorCompiledForm>();
    AnimatorCompiledForm& f = *form;
    std::vector<AnimatorControllerParameter>& parameterList = f.parameterList;
    std::vector<Condition>& conditions = f.conditions;
    std::vector<Transition>& transitions = f.transitions;
    std::vector<GateWatch>& gateWatches = f.gateWatches;
    std::vector<int>& gateWatchBegin = f.gateWatchBegin;
    std::vector<Event>& events = f.events;
    std::vector<State>& states = f.states;
    std::vector<Layer>& layers = f.layers;
    const std::string& cname = c.name;
    // The member FindState's search, run over the table still being built. The first match in the
    // layer wins.
    auto FindState = [&states](const Layer& l, int id) {
        for (int i = l.firstState; i < l.firstState + l.stateCount; ++i)
            if (states[static_cast<size_t>(i)].shortNameHash == id ||
                states[static_cast<size_t>(i)].fullPathHash == id)
                return i;
        return -1;
    };

    parameterList = c.parameters;
    for (size_t i = 0; i < parameterList.size(); ++i) {
        AnimatorControllerParameter& p = parameterList[i];
        p.nameHash = StringToHash(p.name);
        // A repeated parameter is reported but stays in the list, so indices still follow the
        // authored order. Lookups by name or id find the first one.
        for (size_t j = 0; j < i; ++j)
            if (parameterList[j].nameHash == p.nameHash)
                f.problems.push_back(
                    fmt::format("Animator controller '{}': parameter '{}' is listed twice", cname, p.name));
    }

    auto findParameter = [&](std::string_view name) -> int {
        const int h = StringToHash(name);
        for (size_t i = 0; i < parameterList.size(); ++i)
            if (parameterList[i].nameHash == h) return static_cast<int>(i);
        return -1;
    };

    for (const AnimatorControllerLayer& authored : c.layers) {
        Layer l;
        l.name = authored.name;
        l.defaultWeight = std::clamp(authored.defaultWeight, 0.0f, 1.0f);
        l.firstState = static_cast<int>(states.size());
        for (const AnimatorState& s : authored.states) {
            State st;
            st.name = s.name;
            st.shortNameHash = StringToHash(s.name);
            st.fullPathHash = StringToHash(authored.name + "." + s.name);
            st.tagHash = s.tag.empty() ? 0 : StringToHash(s.tag);
            // The length divides event times and time steps, so a missing or negative one becomes
            // 1 second.
            st.length = s.length > 0.0f ? s.length : 1.0f;
            st.loop = s.loop;
            st.speed = s.speed;
            if (!s.speedParameter.empty()) {
                st.speedParameter = findParameter(s.speedParameter);
                if (st.speedParameter < 0 || parameterList[st.speedParameter].type != ParamType::Float) {
                    f.problems.push_back(
                        fmt::format("Animator controller '{}': state '{}' has no float parameter '{}' "
                                    "for its speed",
                                    cname, s.name, s.speedParameter));
                    // With -1 the state plays at its own speed, as if no parameter had been named.
                    st.speedParameter = -1;
                }
            }
            // Only the states of this layer are compared; the same name may appear in different
            // layers. A duplicate is still added, but lookups by its short name reach the earlier
            // one.
            for (int j = l.firstState; j < static_cast<int>(states.size()); ++j)
                if (states[j].shortNameHash == st.shortNameHash)
                    f.problems.push_back(fmt::format("Animator controller '{}': layer '{}' has two states named '{}'",
                                           cname, authored.name, s.name));
            states.push_back(st);
        }
        l.stateCount = static_cast<int>(states.size()) - l.firstState;
        if (l.stateCount == 0) {
            f.problems.push_back(
                fmt::format("Animator controller '{}': layer '{}' has no states", cname, authored.name));
        } else {
            // The first state is the entry unless the authored default names one that exists.
            l.entry = l.firstState;
            if (!authored.defaultState.empty()) {
                const int found = FindState(l, StringToHash(authored.defaultState));
                if (found >= 0)
                    l.entry = found;
                else
                    f.problems.push_back(fmt::format("Animator controller '{}': layer '{}' has no entry state '{}'",
                                           cname, authored.name, authored.defaultState));
            }
        }

        // Appends one transition to the table. The layer's states must all be in place by now,
        // since a transition may lead to a state authored after its source. Destinations are
        // looked up in this layer alone, so no transition crosses layers.
        auto compileTransition = [&](const AnimatorStateTransition& t, std::string_view source, bool any) {
            Transition rt;
            rt.anyState = any;
            // An any-state transition has no single source whose time could be measured, so its
            // exit time is ignored.
            rt.hasExitTime = t.hasExitTime && !any;
            rt.exitTime = t.exitTime;
            rt.duration = std::max(0.0f, t.duration);
            rt.hasFixedDuration = t.hasFixedDuration;
            rt.offset = t.offset;
            rt.canTransitionToSelf = t.canTransitionToSelf;
            std::string destinationName = t.isExit ? "Exit" : t.destinationState;
            if (t.isExit) {
                // Leaving through the exit means returning to the layer's entry state. A layer
                // without states has nowhere to return to, and the transition is invalid.
                rt.destination = l.entry;
                rt.valid = l.entry >= 0;
            } else {
                rt.destination = FindState(l, StringToHash(t.destinationState));
                if (rt.destination < 0) {
                    f.problems.push_back(
                        fmt::format("Animator controller '{}': a transition from '{}' goes to an unknown "
                                    "state '{}'",
                                    cname, source, t.destinationState));
                    rt.valid = false;
                }
            }
            rt.conditionsBegin = static_cast<int>(conditions.size());
            for (const AnimatorCondition& cond : t.conditions) {
                const int p = findParameter(cond.parameter);
                if (p < 0) {
                    f.problems.push_back(
                        fmt::format("Animator controller '{}': a transition from '{}' reads an unknown "
                                    "parameter '{}'",
                                    cname, source, cond.parameter));
                    // One unreadable condition disables the whole transition; dropping just the
                    // condition would let it start too easily. The entry stays in the table, so
                    // the index ranges stay contiguous.
                    rt.valid = false;
                    continue;
                }
                if (!ModeFits(cond.mode, parameterList[p].type)) {
                    f.problems.push_back(
                        fmt::format("Animator controller '{}': a transition from '{}' compares {} "
                                    "parameter '{}' the wrong way",
                                    cname, source, TypeName(parameterList[p].type), cond.parameter));
                    rt.valid = false;
                    continue;
                }
                const bool flag =
                    cond.mode == AnimatorConditionMode::If || cond.mode == AnimatorConditionMode::IfNot;
                // The first bool or trigger condition becomes the gate: a quick test that rules
                // the transition out before its full conditions are read. It also stays in the
                // condition list, where StartTransition looks for triggers to clear.
                if (flag && rt.gate < 0) {
                    rt.gate = p;
                    rt.gateValue = cond.mode == AnimatorConditionMode::If;
                }
                conditions.push_back({cond.mode, p, cond.threshold, parameterList[p].type == ParamType::Int});
            }
            rt.conditionsEnd = static_cast<int>(conditions.size());
            // An unnamed transition is called after its ends, for example "Idle -> Run".
            rt.name = f.transitionNames.emplace_back(t.name.empty() ? std::string(source) + " -> " + destinationName
                                                                    : t.name);
            rt.nameHash = StringToHash(rt.name);
            transitions.push_back(std::move(rt));
        };

        for (int i = 0; i < l.stateCount; ++i) {
            const AnimatorState& s = authored.states[static_cast<size_t>(i)];
            State& st = states[static_cast<size_t>(l.firstState + i)];
            // Each state's transitions and events occupy one unbroken run of the shared tables,
            // given by a begin index and an end index past the last. Nothing else may be appended
            // between the two assignments.
            st.transitionsBegin = static_cast<int>(transitions.size());
            for (const AnimatorStateTransition& t : s.transitions)
                compileTransition(t, s.name, false);
            st.transitionsEnd = static_cast<int>(transitions.size());

            st.eventsBegin = static_cast<int>(events.size());
            for (const AnimationEvent& e : s.events) {
                Event re;
                // Event times are stored as a fraction of the state's length: an event at 0.5
                // seconds in a 2-second state gets 0.25.
                re.time = e.timeIsNormalized ? e.time : e.time / st.length;
                if (re.time < 0.0 || re.time > 1.0) {
                    f.problems.push_back(
                        fmt::format("Animator controller '{}': event '{}' of state '{}' lies outside its "
                                    "clip; it is moved to the nearest end",
                                    cname, e.functionName, s.name));
                    re.time = std::clamp(re.time, 0.0, 1.0);
                }
                re.functionHash = StringToHash(e.functionName);
                // Points into the controller's own data, so the controller must outlive any use of
                // the event.
                re.source = &e;
                events.push_back(re);
            }
            st.eventsEnd = static_cast<int>(events.size());
            // This state's events are the tail of the table, so sorting up to the end touches no
            // other state. Events at the same time keep their authored order.
            std::stable_sort(events.begin() + st.eventsBegin, events.end(),
                             [](const Event& a, const Event& b) { return a.time < b.time; });
        }
        l.anyBegin = static_cast<int>(transitions.size());
        for (const AnimatorStateTransition& t : authored.anyStateTransitions)
            compileTransition(t, "AnyState", true);
        l.anyEnd = static_cast<int>(transitions.size());
        layers.push_back(l);
    }

    // Groups the gated any-state transitions by parameter, so that SetFlag finds those a flag
    // affects without a search. Counts go one slot to the right and are then summed: with three
    // parameters and gates 0, 2 and 2, the counts 0, 1, 0, 2 become 0, 1, 1, 3. Parameter 2 then
    // owns entries 1 and 2, and parameter 1 none.
    gateWatchBegin.assign(parameterList.size() + 1, 0);
    for (const Layer& l : layers)
        for (int i = l.anyBegin; i < l.anyEnd; ++i)
            if (const Transition& t = transitions[static_cast<size_t>(i)]; t.valid && t.gate >= 0)
                ++gateWatchBegin[static_cast<size_t>(t.gate) + 1];
    for (size_t p = 0; p < parameterList.size(); ++p) gateWatchBegin[p + 1] += gateWatchBegin[p];
    gateWatches.resize(static_cast<size_t>(gateWatchBegin.back()));
    // Next free entry of each parameter's group, in a copy, because gateWatchBegin itself must
    // keep the group starts.
    std::vector<int> filled(gateWatchBegin.begin(), gateWatchBegin.end() - 1);
    for (size_t li = 0; li < layers.size(); ++li)
        for (int i = layers[li].anyBegin; i < layers[li].anyEnd; ++i)
            if (const Transition& t = transitions[static_cast<size_t>(i)]; t.valid && t.gate >= 0)
                gateWatches[static_cast<size_t>(filled[static_cast<size_t>(t.gate)]++)] = {static_cast<int>(li),
                                                                                          t.gateValue};
    return form;
}

// Sets each layer's anyOpen from scratch. SetFlag only adjusts it afterwards, so this has to run
// whenever values are written without SetFlag.
void Animator::CountOpenAnyStateTransitions() {
    for (Layer& l : layers) {
        l.anyOpen = 0;
        for (int i = l.anyBegin; i < l.anyEnd; ++i)
            if (const Transition& t = transitions[static_cast<size_t>(i)]; t.valid && GateOpen(t)) ++l.anyOpen;
    }
}

// The one way to change a bool or trigger outside Rebind. Writing the value directly would leave
// anyOpen wrong, and EvaluateTransitions would skip transitions that are ready or scan for none.
void Animator::SetFlag(size_t parameter, bool value) {
    ParameterValue& v = values[parameter];
    // Without this return, setting a flag twice would count its transitions twice.
    if (v.b == value) return;
    v.b = value;
    for (int w = gateWatchBegin[parameter]; w < gateWatchBegin[parameter + 1]; ++w) {
        const GateWatch& g = gateWatches[static_cast<size_t>(w)];
        // If a flag gates one transition by If and another by IfNot, turning it on adds 1 for the
        // first and takes 1 off for the second.
        layers[static_cast<size_t>(g.layer)].anyOpen += g.gateValue == value ? 1 : -1;
    }
}

void Animator::Rebind() {
    for (size_t i = 0; i < values.size(); ++i) {
        const AnimatorControllerParameter& p = parameterList[i];
        values[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
    }
    // The defaults were written past SetFlag, so the open counts must be taken again.
    CountOpenAnyStateTransitions();
    for (size_t i = 0; i < layers.size(); ++i) {
        Layer& l = layers[i];
        // The first layer runs at full weight whatever the controller says, and SetLayerWeight
        // refuses to change it.
        l.weight = i == 0 ? 1.0f : l.defaultWeight;
        // The final true marks the state as just entered, which lets an event at exactly time 0
        // fire on the next step.
        l.current = {l.entry, 0.0, 0.0, true};
        l.next = {};
        l.inTransition = false;
        l.transition = -1;
        ++l.serial;
    }
}

// ---- parameters

void Animator::WarnNoController() const {
    if (warnedNoController) return;
    warnedNoController = true;
    Log::Warning(fmt::format("Animator on '{}' has no controller", GetGameObject().name));
}

void Animator::ReportUnknownParameter(int id, std::string_view nameForLog) const {
    if (nameForLog.empty())
        Log::Warning(
            fmt::format("Animator on '{}': parameter id {} does not exist", GetGameObject().name, id));
    else
        Log::Warning(
            fmt::format("Animator on '{}': parameter '{}' does not exist", GetGameObject().name, nameForLog));
}

// Shared lookup of all the parameter accessors. It returns -1 after a warning when there is no
// controller, no such parameter or one of the wrong type; setters then do nothing and getters
// return false or zero. The overloads that take an id pass an empty name, so the warning shows the
// number.
int Animator::FindParameter(int id, ParamType type, std::string_view nameForLog) const {
    if (!controllerData) {
        WarnNoController();
        return -1;
    }
    for (size_t i = 0; i < parameterList.size(); ++i) {
        const AnimatorControllerParameter& p = parameterList[i];
        if (p.nameHash != id) continue;
        if (Accepts(type, p.type)) return static_cast<int>(i);
        Log::Warning(fmt::format("Animator on '{}': parameter '{}' is {}, not {}", GetGameObject().name,
                                 p.name, TypeName(p.type), TypeName(type)));
        return -1;
    }
    ReportUnknownParameter(id, nameForLog);
    return -1;
}

const AnimatorControllerParameter& Animator::GetParameter(int index) const {
    if (index < 0 || index >= ParameterCount()) {
        Log::Warning(
            fmt::format("Animator on '{}': there is no parameter at index {}", GetGameObject().name, index));
        return EmptyParameter();
    }
    return parameterList[static_cast<size_t>(index)];
}

// The trigger stays set until a transition that tests it with If starts, or until it is reset; it
// does not expire with the frame.
void Animator::SetTrigger(std::string_view name) {
    if (const int p = FindParameter(StringToHash(name), ParamType::Trigger, name); p >= 0) SetFlag(static_cast<size_t>(p), true);
}
void Animator::SetTrigger(int id) {
    if (const int p = FindParameter(id, ParamType::Trigger, {}); p >= 0) SetFlag(static_cast<size_t>(p), true);
}
void Animator::ResetTrigger(std::string_view name) {
    if (const int p = FindParameter(StringToHash(name), ParamType::Trigger, name); p >= 0)
        SetFlag(static_cast<size_t>(p), false);
}
void Animator::ResetTrigger(int id) {
    if (const int p = FindParameter(id, ParamType::Trigger, {}); p >= 0) SetFlag(static_cast<size_t>(p), false);
}
void Animator::SetBool(std::string_view name, bool value) {
    if (const int p = FindParameter(StringToHash(name), ParamType::Bool, name); p >= 0) SetFlag(static_cast<size_t>(p), value);
}
void Animator::SetBool(int id, bool value) {
    if (const int p = FindParameter(id, ParamType::Bool, {}); p >= 0) SetFlag(static_cast<size_t>(p), value);
}
bool Animator::GetBool(std::string_view name) const {
    const int p = FindParameter(StringToHash(name), ParamType::Bool, name);
    return p >= 0 && values[p].b;
}
bool Animator::GetBool(int id) const {
    const int p = FindParameter(id, ParamType::Bool, {});
    return p >= 0 && values[p].b;
}
// Numbers are never gates, so unlike flags they can be written straight into the values.
void Animator::SetInteger(std::string_view name, int value) {
    if (const int p = FindParameter(StringToHash(name), ParamType::Int, name); p >= 0) values[p].i = value;
}
void Animator::SetInteger(int id, int value) {
    if (const int p = FindParameter(id, ParamType::Int, {}); p >= 0) values[p].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const int p = FindParameter(StringToHash(name), ParamType::Int, name);
    return p >= 0 ? values[p].i : 0;
}
int Animator::GetInteger(int id) const {
    const int p = FindParameter(id, ParamType::Int, {});
    return p >= 0 ? values[p].i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (const int p = FindParameter(StringToHash(name), ParamType::Float, name); p >= 0) values[p].f = value;
}
void Animator::SetFloat(int id, float value) {
    if (const int p = FindParameter(id, ParamType::Float, {}); p >= 0) values[p].f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const int p = FindParameter(StringToHash(name), ParamType::Float, name);
    return p >= 0 ? values[p].f : 0.0f;
}
float Animator::GetFloat(int id) const {
    const int p = FindParameter(id, ParamType::Float, {});
    return p >= 0 ? values[p].f : 0.0f;
}

// ---- layers and states

const Animator::Layer* Animator::LayerAt(int layer) const {
    if (layer >= 0 && layer < LayerCount()) return &layers[static_cast<size_t>(layer)];
    if (!controllerData)
        WarnNoController();
    else
        Log::Warning(fmt::format("Animator on '{}': there is no layer {}", GetGameObject().name, layer));
    return nullptr;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

std::string_view Animator::GetLayerName(int layer) const {
    const Layer* l = LayerAt(layer);
    return l ? l->name : std::string_view{};
}

// LayerAt does the range check and the warning. At weight 0 a layer keeps playing and changing
// state, but its events no longer fire.
void Animator::SetLayerWeight(int layer, float weight) {
    if (!LayerAt(layer) || layer == 0) return;
    layers[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
    const Layer* l = LayerAt(layer);
    return l ? l->weight : 0.0f;
}

int Animator::FindState(const Layer& l, int id) const {
    for (int i = l.firstState; i < l.firstState + l.stateCount; ++i)
        if (states[static_cast<size_t>(i)].shortNameHash == id ||
            states[static_cast<size_t>(i)].fullPathHash == id)
            return i;
    return -1;
}

bool Animator::HasState(int layer, int stateId) const {
    return layer >= 0 && layer < LayerCount() && FindState(layers[static_cast<size_t>(layer)], stateId) >= 0;
}

float Animator::EffectiveSpeed(const State& s) const {
    return s.speed * (s.speedParameter >= 0 ? values[static_cast<size_t>(s.speedParameter)].f : 1.0f);
}

AnimatorStateInfo Animator::InfoOf(const Playing& p) const {
    if (p.state < 0) return {};
    const State& s = states[static_cast<size_t>(p.state)];
    AnimatorStateInfo info;
    info.name = s.name;
    info.shortNameHash = s.shortNameHash;
    info.fullPathHash = s.fullPathHash;
    info.tagHash = s.tagHash;
    // Whole passes are included: 2.25 means two full passes and a quarter of the third.
    info.normalizedTime = static_cast<float>(p.time);
    info.length = s.length;
    info.speed = s.speed;
    info.speedMultiplier = s.speedParameter >= 0 ? values[static_cast<size_t>(s.speedParameter)].f : 1.0f;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const Layer* l = LayerAt(layer);
    return l ? InfoOf(l->current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    const Layer* l = LayerAt(layer);
    return l && l->inTransition ? InfoOf(l->next) : AnimatorStateInfo{};
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    const Layer* l = LayerAt(layer);
    if (!l || !l->inTransition) return {};
    AnimatorTransitionInfo info;
    // A crossfade started by a call instead of a controller transition has index -1, so the name
    // and hashes keep their defaults.
    if (l->transition >= 0) {
        const Transition& t = transitions[static_cast<size_t>(l->transition)];
        info.name = t.name;
        info.nameHash = t.nameHash;
        info.userNameHash = t.nameHash;
        info.anyState = t.anyState;
    }
    info.duration = l->transitionDuration;
    // The duration cannot be zero here, because StartCrossFade sets inTransition only for a
    // positive one.
    info.normalizedTime = std::clamp(l->transitionElapsed / l->transitionDuration, 0.0f, 1.0f);
    return info;
}

bool Animator::IsInTransition(int layer) const {
    const Layer* l = LayerAt(layer);
    return l && l->inTransition;
}

// A negative layer searches all layers in order and is replaced by the one where the state was
// found. Both outputs are left as they were when the lookup fails.
bool Animator::ResolveState(int id, std::string_view nameForLog, int& layer, int& state) const {
    if (!controllerData) {
        WarnNoController();
        return false;
    }
    for (int li = 0; li < LayerCount(); ++li) {
        if (layer >= 0 && li != layer) continue;
        const int found = FindState(layers[static_cast<size_t>(li)], id);
        if (found < 0) continue;
        layer = li;
        state = found;
        return true;
    }
    if (nameForLog.empty())
        Log::Warning(
            fmt::format("Animator on '{}': state id {} could not be found", GetGameObject().name, id));
    else
        Log::Warning(
            fmt::format("Animator on '{}': state '{}' could not be found", GetGameObject().name, nameForLog));
    return false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    int state = -1;
    if (!ResolveState(StringToHash(stateName), stateName, layer, state)) return;
    Layer& l = layers[static_cast<size_t>(layer)];
    // Negative infinity stands for "no start time given": a state that is already playing outside
    // a crossfade goes on undisturbed, and otherwise the state starts at 0. A finite time restarts
    // it there, even if it is the current state.
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (!l.inTransition && l.current.state == state) return;
        normalizedTime = 0.0f;
    }
    l.current = {state, normalizedTime, normalizedTime, true};
    l.next = {};
    l.inTransition = false;
    l.transition = -1;
    // Tells a step that is firing this layer's events to stop, since the state it was walking is
    // no longer playing.
    ++l.serial;
}

void Animator::Play(int stateId, int layer, float normalizedTime) {
    int state = -1;
    if (!ResolveState(stateId, {}, layer, state)) return;
    // By now the layer is the one where the id was found, so the second lookup, by name, stays
    // inside it.
    Play(states[static_cast<size_t>(state)].name, layer, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    int state = -1;
    if (!ResolveState(StringToHash(stateName), stateName, layer, state)) return;
    Layer& l = layers[static_cast<size_t>(layer)];
    // During a crossfade the incoming state counts as the source, since StartCrossFade makes it
    // the current one. The duration is a fraction of that state's length: 0.25 of a 2-second state
    // gives half a second.
    const Playing& source = l.inTransition ? l.next : l.current;
    const float sourceLength = source.state >= 0 ? states[static_cast<size_t>(source.state)].length : 0.0f;
    if (std::isinf(normalizedTimeOffset)) normalizedTimeOffset = 0.0f;
    StartCrossFade(l, state, normalizedDuration * sourceLength, normalizedTimeOffset);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer,
                                    float normalizedTimeOffset) {
    int state = -1;
    if (!ResolveState(StringToHash(stateName), stateName, layer, state)) return;
    StartCrossFade(layers[static_cast<size_t>(layer)], state, seconds, normalizedTimeOffset);
}

// ---- stepping

void Animator::Step(float deltaTime) {
    if (layers.empty()) return;
    const unsigned serial = controllerSerial;
    // Fixed for the whole step: a callback that changes the animator's speed affects the next
    // step, not the layers still to come.
    const float delta = deltaTime * speed;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (StepLayer(layers[i], delta)) continue;
        // A callback jumped this layer (its step simply ends) or changed the whole animator.
        if (serial != controllerSerial || !IsActiveAndEnabled() || IsDestroyPending()) return;
    }
}

// Returns false when a callback changed the layer or the animator, after which l may no longer
// refer to a live layer and must not be read.
bool Animator::StepLayer(Layer& l, float delta) {
    if (l.current.state < 0) return true;
    const bool fire = l.weight > 0.0f;
    if (l.inTransition) {
        // Uses the size of the step, so a crossfade also finishes when the animator plays
        // backwards. The speeds of the individual states do not affect it.
        l.transitionElapsed += std::fabs(delta);
        if (!Advance(l, l.next, delta, fire)) return false;
    }
    if (!Advance(l, l.current, delta, fire)) return false;
    // The incoming state has already advanced in this step, so it takes over with its time intact
    // and no frame is lost.
    if (l.inTransition && l.transitionElapsed >= l.transitionDuration) {
        l.current = l.next;
        l.next = {};
        l.inTransition = false;
        l.transition = -1;
    }
    // Comes after the time has moved, so exit times see this step's movement. A state entered here
    // first advances on the next step.
    EvaluateTransitions(l);
    return true;
}

// Moves one playing state and fires the events it passed. After the events p is not touched again,
// since a callback may have replaced it.
bool Animator::Advance(Layer& l, Playing& p, float delta, bool fire) {
    const State& s = states[static_cast<size_t>(p.state)];
    // Time is counted in passes of the state, so 0.5 seconds at normal speed in a 2-second state
    // adds 0.25. It is not wrapped at the end of a loop.
    const double step = static_cast<double>(delta) * EffectiveSpeed(s) / s.length;
    p.previous = p.time;
    p.time += step;
    const bool inclusive = p.fresh;
    // Cleared even if no event may fire, so an event at the very start is lost if the first step
    // runs at weight 0 or backwards.
    p.fresh = false;
    if (!fire || step < 0.0 || s.eventsBegin == s.eventsEnd) return true;
    return FireEvents(l, s, p.previous, p.time, inclusive);
}

// Play, a crossfade and Rebind all raise the layer's serial, so an equal number means the layer
// was not redirected during the callback.
bool Animator::StillStepping(const Layer& l, unsigned layerSerial) const {
    return l.serial == layerSerial && IsActiveAndEnabled() && !IsDestroyPending();
}

// Fires the events after from, up to and including to, in time order. The start is left out
// because the step before covered it, except on the first step of a state. Returns false as soon
// as a callback makes the rest of the step invalid.
bool Animator::FireEvents(Layer& l, const State& s, double from, double to, bool inclusive) {
    const unsigned serial = l.serial;
    const unsigned cserial = controllerSerial;
    const std::string_view stateName = s.name;
    const int begin = s.eventsBegin;
    const int end = s.eventsEnd;
    auto due = [&](double t) { return (t > from || (inclusive && t >= from)) && t <= to; };
    auto fireOne = [&](int i) {
        Dispatch(events[static_cast<size_t>(i)], stateName);
        // The layer and the tables may have changed under the callback: check before reading on.
        return cserial == controllerSerial && StillStepping(l, serial);
    };
    if (!s.loop) {
        // A state that does not loop keeps counting past 1, where no events are left.
        if (from > 1.0) return true;
        for (int i = begin; i < end; ++i)
            if (due(events[static_cast<size_t>(i)].time) && !fireOne(i)) return false;
        return true;
    }
    double firstPass = std::floor(from);
    const double lastPass = std::floor(to);
    if (lastPass - firstPass > kMaxPassesPerStep) firstPass = lastPass - kMaxPassesPerStep;
    // Each pass shifts the event times by a whole number. From 0.9 to 1.2, an event at 0.1 is
    // tried as 0.1 and as 1.1, and only the second is due. From 0 to 40.5 the limit moves the
    // first pass to 24.
    for (double pass = firstPass; pass <= lastPass; pass += 1.0)
        for (int i = begin; i < end; ++i)
            if (due(pass + events[static_cast<size_t>(i)].time) && !fireOne(i)) return false;
    return true;
}

void Animator::Dispatch(Event& e, std::string_view stateName) {
    // The event's text lives in the controller; a callback that swaps the controller must not
    // free it under the receivers still to be called.
    const std::shared_ptr<const AnimatorController> keep = controllerData;
    const AnimationEvent& data = *e.source;
    const int hash = e.functionHash;
    bool received = false;
    ++dispatching;
    // Receivers that a callback adds are not called for the event being dispatched.
    const size_t n = receivers.size();
    for (size_t i = 0; i < n; ++i) {
        Receiver& r = receivers[i];
        if (r.removed || r.functionHash != hash) continue;
        // A receiver with an owner stays silent once that owner is gone or about to be destroyed,
        // and does not count as having received the event.
        if (r.hasOwner && (!r.owner || r.owner->IsDestroyPending())) continue;
        received = true;
        r.callback(data);
    }
    --dispatching;
    if (dispatching == 0 && receiversRemoved) CompactReceivers();
    if (received || e.reportedMissing) return;  // e is untouched once a callback has run
    // One warning for each event in this animator; compiling again brings fresh copies and so
    // allows another.
    e.reportedMissing = true;
    Log::Warning(fmt::format("Animation event '{}' of state '{}' on '{}' has no receiver", data.functionName,
                             stateName, GetGameObject().name));
}

// Starts at most one transition per layer and step, the first in authored order whose tests pass.
// Triggers of the others stay set.
void Animator::EvaluateTransitions(Layer& l) {
    // The state the layer will end up in. A transition that may not lead to itself is compared
    // with this one, so it does not restart a crossfade already going there.
    const int heading = l.inTransition ? l.next.state : l.current.state;
    // Any-state transitions first, and also during a crossfade, which they interrupt.
    for (int i = l.anyOpen > 0 ? l.anyBegin : l.anyEnd; i < l.anyEnd; ++i) {
        const Transition& t = transitions[static_cast<size_t>(i)];
        if (!t.valid || !GateOpen(t) || (!t.canTransitionToSelf && t.destination == heading)) continue;
        if (!ConditionsHold(t)) continue;
        StartTransition(l, i);
        return;
    }
    // A state's own transitions wait until the running crossfade is over.
    if (l.inTransition) return;
    const State& s = states[static_cast<size_t>(l.current.state)];
    for (int i = s.transitionsBegin; i < s.transitionsEnd; ++i) {
        const Transition& t = transitions[static_cast<size_t>(i)];
        // The exit time and the conditions must be met in the same step. The quick tests come
        // first and the full condition list last.
        if (!t.valid || !GateOpen(t) || (t.hasExitTime && !ExitTimeReached(t, l.current)) ||
            !ConditionsHold(t))
            continue;
        StartTransition(l, i);
        return;
    }
}

// All conditions must hold; an empty list holds at once.
bool Animator::ConditionsHold(const Transition& t) const {
    for (int i = t.conditionsBegin; i < t.conditionsEnd; ++i) {
        const Condition& c = conditions[static_cast<size_t>(i)];
        const ParameterValue& v = values[static_cast<size_t>(c.parameter)];
        const bool isInt = c.isInt;
        const float number = isInt ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // Integers are compared as integers, with the threshold rounded to the nearest
                // one. Floats must match exactly.
                holds = isInt ? v.i == static_cast<int>(std::lround(c.threshold)) : v.f == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = isInt ? v.i != static_cast<int>(std::lround(c.threshold)) : v.f != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// For a loop with an exit time below 1, this is true only in the step that crosses that point,
// once per pass. With 0.75, going from 1.7 to 1.8 gives floors 0 and 1, so it passes; from 1.8 to
// 1.9 both are 1, so the next chance is at 2.75. Other states stay ready once the time is reached.
bool Animator::ExitTimeReached(const Transition& t, const Playing& p) const {
    if (states[static_cast<size_t>(p.state)].loop && t.exitTime < 1.0f) {
        const double e = t.exitTime;
        return std::floor(p.time - e) > std::floor(p.previous - e);
    }
    return p.time >= t.exitTime;
}

void Animator::StartTransition(Layer& l, int index) {
    const Transition& t = transitions[static_cast<size_t>(index)];
    // Uses up the triggers this transition waited for, so that one SetTrigger does not start it
    // again. It goes through SetFlag to keep the open counts right; triggers tested with IfNot are
    // left alone.
    for (int i = t.conditionsBegin; i < t.conditionsEnd; ++i) {
        const Condition& c = conditions[static_cast<size_t>(i)];
        if (c.mode == AnimatorConditionMode::If &&
            parameterList[static_cast<size_t>(c.parameter)].type == ParamType::Trigger)
            SetFlag(static_cast<size_t>(c.parameter), false);
    }
    const Playing& source = l.inTransition ? l.next : l.current;
    // Must be worked out before StartCrossFade, which moves the layer's states.
    const float seconds =
        t.hasFixedDuration ? t.duration : t.duration * states[static_cast<size_t>(source.state)].length;
    StartCrossFade(l, t.destination, seconds, t.offset);
    // Set afterwards because StartCrossFade resets the index to -1. A change without duration is
    // already complete and leaves no transition to report.
    if (l.inTransition) l.transition = index;
}

void Animator::StartCrossFade(Layer& l, int state, float seconds, float offset) {
    // An interrupted crossfade hands over from the state it was heading to.
    if (l.inTransition) l.current = l.next;
    // Time and previous time both start at the offset, and the state is marked as just entered, so
    // events before the offset are skipped and one exactly on it fires.
    l.next = {state, offset, offset, true};
    l.transition = -1;
    l.transitionElapsed = 0.0f;
    l.transitionDuration = seconds;
    ++l.serial;
    if (seconds > 0.0f) {
        l.inTransition = true;
        return;
    }
    // Without a positive duration the new state takes over at once, and inTransition never becomes
    // true.
    l.current = l.next;
    l.next = {};
    l.inTransition = false;
}

// ---- event receivers

void Animator::AddEventReceiver(std::string_view functionName, EventCallback callback) {
    if (!callback) return;
    Receiver& r = receivers.emplace_back();
    r.functionHash = StringToHash(functionName);
    r.callback = std::move(callback);
}

void Animator::AddEventReceiver(std::string_view functionName, const Object& owner, EventCallback callback) {
    if (!callback) return;
    Receiver& r = receivers.emplace_back();
    r.functionHash = StringToHash(functionName);
    // Kept apart from the owner reference, which reads as null once the owner is gone. The flag
    // tells such a receiver from one that never had an owner.
    r.hasOwner = true;
    r.owner = &owner;
    r.callback = std::move(callback);
}

void Animator::RemoveEventReceivers(const Object& owner) {
    for (Receiver& r : receivers)
        if (r.hasOwner && r.owner.Get() == &owner) {
            // Only marked here, because a dispatch may be walking the list; the mark alone stops
            // further calls. Outside a dispatch the list is compacted right away, otherwise when
            // the outermost dispatch ends.
            r.removed = true;
            receiversRemoved = true;
        }
    if (dispatching == 0) CompactReceivers();
}

void Animator::CompactReceivers() {
    // Receivers whose owner is gone are dropped here too, outside any dispatch.
    std::erase_if(receivers, [](const Receiver& r) { return r.removed || (r.hasOwner && !r.owner); });
    receiversRemoved = false;
}

}  // namespace engine
