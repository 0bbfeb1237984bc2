/*
 * Awake gathers the particle systems of the hierarchy once, and Play starts each by its own call,
 * skipping references that have become null.
 */
#include "game/battle/PunchFX.h"

#include "engine/scene/GameObject.h"

namespace game {

void PunchFX::Awake() {
    inst = this;
    transform = &GetTransform();
    particleSystems.clear();
    for (engine::ParticleSystem* ps : GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        particleSystems.emplace_back(ps);
}

void PunchFX::Play() {
    for (const engine::Ref<engine::ParticleSystem>& ps : particleSystems)
        if (ps) ps->Play(false);
}

}  // namespace game
