#pragma once
// A reusable path over a list of transforms that owners evaluate themselves (a tween that
// walks a path is TweenPath).
#include <vector>

#include "game/core/Pathpoint.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class MyPath {
public:
    explicit MyPath(const std::vector<engine::Transform*>& pathTransforms);

    float distance() const { return pathLength; }
    // World position, world Euler angles and (when enabled) local scale at `percent`.
    void UpdateTransform(engine::Transform* transform, float percent) const;
    // Position and rotation through the physics engine's kinematic moves.
    void UpdateRigidbody(engine::Rigidbody* rigidbody, float percent) const;
    // The body's moves when there is a body, and the scale on the transform when it is given.
    void UpdateTransformOrRigidbody(engine::Transform* transform, engine::Rigidbody* rigidbody,
                                    float percent) const;

    std::vector<Pathpoint> pathpoints;
    float pathLength = 0.0f;
    bool affectPostion = true;
    bool affectRotation = true;
    bool affectScale = false;
};

}  // namespace game
