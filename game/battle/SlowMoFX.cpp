/*
 * Awake caches the particle system of this object, and without one Play and Stop have no effect.
 */
#include "game/battle/SlowMoFX.h"

#include "engine/scene/GameObject.h"

namespace game {

void SlowMoFX::Awake() {
    inst = this;
    ps = GetGameObject().GetComponent<engine::ParticleSystem>();
}

void SlowMoFX::Play() {
    if (ps) ps->Play();
}

void SlowMoFX::Stop() {
    if (!ps) return;
    ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->Clear();
}

}  // namespace game
