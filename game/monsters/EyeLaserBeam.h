#pragma once
// The laser of an eyeball monster's eye. The eye finds it among its children when it is set up
// and the owning monster fires through it: shown for a shot, it turns from its rest aim toward
// the player's target point by its rotation curve, cut short while the player's energy shield
// stands, and detached to the director near the hit so it keeps its aim while the eyeball moves
// on. The beam's length is only drawn; the damage is the monster's.
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

class EyeLaserBeam : public engine::Behaviour {
public:
    void Init(const engine::AnimationCurve& curveRotation, const engine::AnimationCurve& curveScale);
    void Enable();
    void Disable();
    void Detach();
    void OnUpdate(float v);

    // Up to this share of the shot the beam is cut at the shield.
    static constexpr float SHIELD_SHARE = 0.727f;

    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Transform> parent;
    engine::Quaternion prepareRotation;
    engine::AnimationCurve curveRotation;
    engine::Vector3 scaleFrom{1.0f, 1.0f, -8.0f};
    float scaleZ_OnEnergyShield = -3.0f;
    engine::Vector3 scaleOnEnergyShield;
    bool active = false;
};

}  // namespace game
