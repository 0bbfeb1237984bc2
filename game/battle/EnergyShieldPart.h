#pragma once
// One debris piece of a broken energy shield: a real rigid body, parked kinematic and hidden
// until the shield breaks and tosses it.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace game {

class EnergyShieldPart : public engine::Behaviour {
public:
    void Init();
    void SetScale(float s);
    // Back to its place, then thrown away from the shield's middle with a random spin.
    void Toss();
    void Disable();

    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Collider> meshCollider;
};

}  // namespace game
