/*
 * Starts and stops two particle systems together, skipping whichever is absent; Awake publishes
 * the instance and finds the system on its own object.
 */
#include "game/battle/AmbientTrails.h"

#include "engine/scene/GameObject.h"

namespace game {

void AmbientTrails::Awake() {
    inst = this;
    particleSystem = GetGameObject().GetComponent<engine::ParticleSystem>();
}

void AmbientTrails::Play() {
    if (particleSystem) particleSystem->Play();
    if (spaceTrails) spaceTrails->Play();
}

void AmbientTrails::Stop() {
    if (particleSystem) particleSystem->Stop();
    if (spaceTrails) spaceTrails->Stop();
}

}  // namespace game
