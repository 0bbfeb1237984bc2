#pragma once
// The physics copy of a body part, thrown off the enemy when the part breaks: a real rigid body
// that takes an impulse and a torque, placed by the enemy's bones, and, when disposable,
// shrunk away after a delay. It rests kinematic and hidden until thrown.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/TweenValue.h"

namespace engine {
class MeshCollider;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace game {

class EnemyModuleTossed : public engine::Behaviour {
public:
    // Caches its components and rest pose, builds the shrink, ends disabled.
    void Init();
    void TossAway(engine::Vector3 forceVec);
    void SetEmissionColor(engine::Color color);
    void SetVisible(bool visible);
    void Disable();

    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::MeshCollider> meshCollider;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::MaterialPropertyBlock mpb;
    engine::Vector3 scaleStd{1.0f, 1.0f, 1.0f};
    bool hasChildren = false;
    engine::Ref<engine::Transform> childTransform;
    engine::Vector3 childPosStd;
    engine::Vector3 childRotStd;
    engine::Ref<engine::Transform> rootBoneTransform;
    engine::Ref<engine::Transform> leafBoneTransform;
    bool disposable = false;
    float disposeDelay = 1.0f;
    float disposeTime = 1.0f;
    TweenValue tweenDispose;
};

}  // namespace game
