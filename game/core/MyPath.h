#pragma once
// A reusable path over a list of transforms that owners evaluate themselves (a tween that
// walks a path is TweenPath).
#include <vector>

#include "game/core/Pathpoint.h"

namespace engine {
class Transform;
}

namespace game {

class MyPath {
public:
    explicit MyPath(const std::vector<engine::Transform*>& pathTransforms);

    float distance() const { return pathLength; }
    // World position, world Euler angles and (when enabled) local scale at `percent`.
    void UpdateTransform(engine::Transform* transform, float percent) const;

    std::vector<Pathpoint> pathpoints;
    float pathLength = 0.0f;
    bool affectPostion = true;
    bool affectRotation = true;
    bool affectScale = false;
};

}  // namespace game
