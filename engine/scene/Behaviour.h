#pragma once
// A component that the frame loop calls. Hooks are called only while the behaviour is
// enabled and its object is active in the hierarchy; Awake once, at the first activation.
// It hosts routines, which stop when its object is deactivated or destroyed.
#include <cstdint>
#include <type_traits>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {

class Behaviour : public Component {
public:
    Behaviour() { Component::behaviour = true; }

    // The component as a behaviour, or null: one read, where a cast would search the type.
    static Behaviour* Of(Component* c) { return c && c->behaviour ? static_cast<Behaviour*>(c) : nullptr; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    bool Enabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    // Runs the routine to its first wait inside this call. Refused (logged) while the
    // host object is inactive, as engines do.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // The per-frame hooks a behaviour type declares itself (or inherits from a class between it
    // and Behaviour), so the frame loop calls only those. Found from the type when it is added
    // with AddComponent; every hook otherwise.
    enum FrameHook : uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4, kAllFrameHooks = 7 };
    template <class T>
    static constexpr uint8_t FrameHooksOf() {
        uint8_t hooks = 0;
        if (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) hooks |= kUpdate;
        if (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) hooks |= kLateUpdate;
        if (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) hooks |= kFixedUpdate;
        return hooks;
    }

private:
    friend class GameObject;
    friend class World;
    // Its places in the world's lists of each hook (kNoSlot without the hook), where the world
    // keeps whether the loop calls it, so the loops need not read every behaviour's flags.
    static constexpr uint32_t kNoSlot = ~0u;
    uint32_t updateSlot = kNoSlot;
    uint32_t lateUpdateSlot = kNoSlot;
    uint32_t fixedUpdateSlot = kNoSlot;
    uint8_t frameHooks = kAllFrameHooks;
    bool deleting = false;  // its object goes at the end of this flush
    bool enabledFlag = true;
    bool awoken = false;
    bool started = false;
    bool enableNotified = false;  // OnEnable called and OnDisable not yet
    // Set by its first StartRoutine: a behaviour that never started one has nothing for the
    // scheduler to stop, and most never do.
    bool hostedRoutine = false;
};

}  // namespace engine
