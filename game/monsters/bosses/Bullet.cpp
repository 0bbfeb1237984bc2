/*
 * Moves one reusable bullet through its cycle: reset at the shot point, released with flash and
 * trail, then hidden on impact.
 */
#include "game/monsters/bosses/Bullet.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace game {

void Bullet::OnStartPosition() {
    if (_model) _model->SetActive(true);
    // The last shot detached it, so it must be parented to the shot point again before this.
    GetTransform().localPosition = engine::Vector3::Zero();
    GetTransform().localRotation = engine::Quaternion::Identity();
    if (_modelParent) _modelParent->GetTransform().localRotation = engine::Quaternion::Identity();
}

void Bullet::Shot(float flyDuration) {
    if (_explosionEffect) _explosionEffect->Play();  // the muzzle flash
    BossMissile::Shot(flyDuration);
    if (_trailEffect) _trailEffect->Play();
}

void Bullet::Explosion() {
    if (_trailEffect) _trailEffect->Stop();
    if (_explosionEffect) _explosionEffect->Play();
    // Hides just the model; the object stays active so the explosion can play out.
    if (_model) _model->SetActive(false);
}

}  // namespace game
