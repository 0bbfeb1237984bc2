/*
 * Registers itself as inst on Awake and restarts its particle system on request.
 */
#include "game/battle/BlessRays.h"

#include "engine/scene/GameObject.h"

namespace game {

void BlessRays::Awake() {
    inst = this;
    particleSystem = GetGameObject().GetComponent<engine::ParticleSystem>();
}

void BlessRays::Play() {
    if (particleSystem) particleSystem->Play();
}

}  // namespace game
