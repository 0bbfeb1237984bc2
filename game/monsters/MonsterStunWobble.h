#pragma once
// The stun display that several monsters share: over the stun time a transform tilts by two
// authored curves (x by one, y and z by the other, in a direction drawn at each start) and the
// head bone spins round x by headStunnedRot x OutQuad of the progress. The tween steps after
// the frame's animation, so the animation does not overwrite the tilt or the spin. A missing
// transform leaves its part of the display undone.
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/TweenValue.h"

namespace game {

class Easing;

class MonsterStunWobble {
public:
    void Init(engine::Transform* rotator, engine::Transform* headBone, engine::Vector3 amplitude,
              const Easing* easingRot, const Easing* easingRotX, float time);
    void Start() { tweenStunnedRot.Start(); }
    void Break() { tweenStunnedRot.Break(); }
    bool IsActive() const { return tweenStunnedRot.IsActive(); }
    void ApplyHead();

    engine::Ref<engine::Transform> rotatorTransform;
    engine::Ref<engine::Transform> headBoneTransform;
    engine::Vector3 stunnedRot;  // degrees
    float headStunnedRot = 720.0f;
    bool stunnedRotDir = false;
    bool setHeadRot = false;
    float headRotVal = 0.0f;
    TweenValue tweenStunnedRot;

private:
    void Step(float v);
    const Easing* easingStunnedRot = nullptr;
    const Easing* easingStunnedRotX = nullptr;
};

}  // namespace game
