/*
 * Switches a behaviour on or off and hands its routine calls to the world's scheduler. A flag
 * changed while the object is inactive is only stored, for the next activation walk to act on.
 */
#include "engine/scene/Behaviour.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
    if (enabledFlag == value) return;
    enabledFlag = value;
    if (!GetGameObject().ActiveInHierarchy() || IsDestroyPending()) return;
    if (value) {
        GetGameObject().ActivateBehaviour(*this);
    } else if (enableNotified) {
        // Cleared before the hook runs, so an OnDisable that deactivates the object isn't called
        // again.
        enableNotified = false;
        GetGameObject().GetWorld().RefreshRuns(*this);
        OnDisable();
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabledFlag && GetGameObject().ActiveInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!GetGameObject().ActiveInHierarchy() || IsDestroyPending()) {
        Log::Warning("Routine couldn't be started because the game object '" + GetGameObject().name +
                     "' is inactive!");
        return {};
    }
    // Set first, as Start already runs the routine, which may deactivate this object, and
    // DeactivateBehaviour stops routines only for flagged behaviours.
    hostedRoutine = true;
    return GetGameObject().GetWorld().Routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    GetGameObject().GetWorld().Routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    if (hostedRoutine) GetGameObject().GetWorld().Routines().StopAll(this);
}

}  // namespace engine
