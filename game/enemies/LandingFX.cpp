/*
 * Plays a landing effect at a fixed low height through a shared instance that Awake publishes;
 * without a particle system, Play only moves the object.
 */
#include "game/enemies/LandingFX.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace game {

void LandingFX::Awake() {
    inst = this;
    particleSystem = GetComponent<engine::ParticleSystem>();
}

void LandingFX::Play() {
    Play(engine::Vector3{0.0f, 0.0f, 0.0f});
}

void LandingFX::Play(engine::Vector3 pos) {
    // A local position, so pos counts from this object's parent.
    GetTransform().localPosition = {pos.x, 0.4f, pos.z};
    if (particleSystem) particleSystem->Play(true);
}

}  // namespace game
