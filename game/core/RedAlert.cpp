/*
 * Finds the alert object of the current world at each call and activates it, so callers hold no
 * reference to it.
 */
#include "game/core/RedAlert.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace game {

void RedAlert::SomethingChanged() {
    engine::World* world = engine::World::CurrentOrNull();
    RedAlert* alert = world ? world->FindObjectOfType<RedAlert>(true) : nullptr;
    if (!alert) {
        engine::Log::Error("RED ALERT: something changed, and there is no alert object to show it");
        return;
    }
    alert->GetGameObject().SetActive(true);
}

}  // namespace game
