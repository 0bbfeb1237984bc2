#pragma once
// The lizard king's stone: it grows in at the shot point, spins while it flies and breaks into
// debris where it lands.
#include "game/core/TweenValue.h"
#include "game/monsters/bosses/BossMissile.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Stone : public BossMissile {
public:
    void Awake() override;
    void Start() override;
    void OnSpawn() override;
    void Shot(float flyDuration) override;
    void Explosion() override;

    engine::Ref<engine::Transform> _model;
    float _scalinTime = 0.3f;
    engine::Ref<engine::Transform> _modelParent;
    engine::Ref<engine::ParticleSystem> _trailEffect;
    TweenValue tweenRotate;
    engine::Vector3 rotFrom;
    engine::Vector3 rotDiff;

private:
    TweenValue tweenScale;
};

}  // namespace game
