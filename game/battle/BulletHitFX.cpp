/*
 * Moves one shared particle object to the hit point before playing it, so the burst starts there
 * and not at the previous hit.
 */
#include "game/battle/BulletHitFX.h"

#include "engine/scene/GameObject.h"

namespace game {

void BulletHitFX::Awake() {
    inst = this;
    transform = &GetTransform();
    particleSystem = GetGameObject().GetComponent<engine::ParticleSystem>();
}

void BulletHitFX::Play(engine::Vector3 pos) {
    GetTransform().SetPosition(pos);
    if (particleSystem) particleSystem->Play();
}

}  // namespace game
