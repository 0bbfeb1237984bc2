#pragma once
// Walks a transform along a path of points: local position, local Euler angles and (when
// enabled) local scale, with TweenValue's cycle rules over the fraction of the path.
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/Pathpoint.h"
#include "game/core/Tween.h"

namespace game {

class TweenPath : public Tween {
public:
    TweenPath() = default;
    // The time is clamped as SetTime does.
    TweenPath(engine::Transform* affectedTransform, const std::vector<engine::Transform*>& pathTransforms,
              float time, const Easing* easing = nullptr);
    // Moves the body through the physics engine's kinematic moves; `space` has no effect.
    TweenPath(engine::Rigidbody* affectedRigidbody, const std::vector<engine::Transform*>& pathTransforms,
              float time, const Easing* easing, engine::Space space);

    engine::Routine Logic() override;

    engine::Ref<engine::Transform> affectedTransform;
    engine::Ref<engine::Rigidbody> affectedRigidbody;
    std::vector<Pathpoint> pathpoints;
    float pathLength = 0.0f;
    bool affectPostion = true;
    bool affectRotation = true;
    bool affectScale = false;

private:
    friend class Tween;
    StepResult Step(StepContext& ctx);
    bool Report(StepContext& ctx, float fraction);
    float EndValue() const { return toVal; }

    // The cycle runs over the fraction of the path: 0 to 1 forward, 1 to 0 backward.
    float fromMin = 0.0f, fromMax = 0.0f, toMin = 1.0f, toMax = 1.0f;
    float fromVal = 0.0f, toVal = 0.0f, diff = 0.0f;
};

}  // namespace game
