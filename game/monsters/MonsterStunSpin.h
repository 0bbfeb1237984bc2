#pragma once
// The stun display several flying monsters share: over the stun time a child of the body spins
// 720 degrees about the vertical (OutQuad) while tilting by the dodge curve; a punched reaction
// or the knock-out turns it back to rest in 0.5 s from wherever it got to. Applied after the
// frame's animation, so the animator does not overwrite it.
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/TweenValue.h"

namespace game {

class MonsterStunSpin {
public:
    // sign: +1 spins one way, -1 the other.
    void Init(engine::Transform* rotator, float stunnedTime, const engine::AnimationCurve* tiltCurve,
              float sign = 1.0f);
    void Spin();
    // Only when the spin is running.
    void TurnBackIfRunning();

    engine::Ref<engine::Transform> rotatorTransform;
    TweenValue tweenStunnedRot;
    bool stunnedModeOn = false;
    engine::Vector3 stunnedRotFrom;
    float stunnedTime = 4.317f;
    float sign = 1.0f;
    const engine::AnimationCurve* tiltCurve = nullptr;

private:
    void Step(float t);
};

}  // namespace game
