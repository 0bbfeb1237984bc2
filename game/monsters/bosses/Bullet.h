#pragma once
// The mecha monster's bullet: one object, made at the first shot and reused by every shot.
#include "engine/scene/Ref.h"
#include "game/monsters/bosses/BossMissile.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class Bullet : public BossMissile {
public:
    void OnStartPosition();
    void Shot(float flyDuration) override;
    void Explosion() override;

    engine::Ref<engine::GameObject> _model;
    engine::Ref<engine::GameObject> _modelParent;
    engine::Ref<engine::ParticleSystem> _trailEffect;
    engine::Ref<engine::ParticleSystem> _explosionEffect;
};

}  // namespace game
