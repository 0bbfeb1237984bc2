#pragma once
// A piece of debris of a small enemy: hidden on the model until the small enemy explodes, then
// thrown off with physics from the explosion, shrunk away after a while and put back.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/TweenValue.h"

namespace engine {
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace game {

class SmallEnemyPart : public engine::Behaviour {
public:
    void Init();
    void Toss(engine::Vector3 explosionPos);
    void Disable();

    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::Transform> parentTransform;
    engine::Vector3 posStd;
    engine::Vector3 rotStd;
    TweenValue tweenDispose;
    engine::Vector3 scaleFrom{1.0f, 1.0f, 1.0f};
};

}  // namespace game
