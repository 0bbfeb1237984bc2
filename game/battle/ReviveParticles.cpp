/*
 * Awake looks up the particle system once, and without one Play and Stop do nothing.
 */
#include "game/battle/ReviveParticles.h"

#include "engine/scene/GameObject.h"

namespace game {

void ReviveParticles::Awake() {
    inst = this;
    ps = GetGameObject().GetComponent<engine::ParticleSystem>();
}

void ReviveParticles::Play() {
    if (ps) ps->Play();
}

void ReviveParticles::Stop() {
    if (ps) ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
}

}  // namespace game
