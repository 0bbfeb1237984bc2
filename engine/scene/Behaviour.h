#pragma once
// A component that the frame loop calls. Hooks are called only while the behaviour is
// enabled and its object is active in the hierarchy; Awake once, at the first activation.
// It hosts routines, which stop when its object is deactivated or destroyed.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {

class Behaviour : public Component {
public:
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

private:
    friend class GameObject;
    friend class World;
    bool enabledFlag = true;
    bool awoken = false;
    bool started = false;
    bool enableNotified = false;  // OnEnable called and OnDisable not yet
};

}  // namespace engine
