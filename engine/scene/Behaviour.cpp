#include "engine/scene/Behaviour.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
    if (enabledFlag == value) return;
    enabledFlag = value;
    if (!gameObject().activeInHierarchy() || IsDestroyPending()) return;
    if (value) {
        gameObject().ActivateBehaviour(*this);
    } else if (enableNotified) {
        enableNotified = false;
        OnDisable();
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabledFlag && gameObject().activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!gameObject().activeInHierarchy() || IsDestroyPending()) {
        Log::Warning("Routine couldn't be started because the game object '" + gameObject().name +
                     "' is inactive!");
        return {};
    }
    return gameObject().world().Routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    gameObject().world().Routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    gameObject().world().Routines().StopAll(this);
}

}  // namespace engine
