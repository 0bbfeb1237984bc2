#pragma once
// One point of a path that tweens walk, and the two path algorithms shared by TweenPath and
// MyPath: building points from transforms, and finding the pose at a fraction of the path.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

struct Pathpoint {
    Pathpoint() = default;
    explicit Pathpoint(const engine::Transform& transform);

    std::string ToString() const;

    engine::Vector3 pos, posDiff, rot, rotDiff, scale, scaleDiff;
    float fromPercent = 0.0f;
    float percentLength = 0.0f;
};

// Each point's share of the whole length (lengths between local positions), normalised so
// that shares add up to 1; the last point gets fromPercent 1. Returns the whole length.
float BuildPathpoints(const std::vector<engine::Transform*>& transforms, std::vector<Pathpoint>& out);

struct PathPose {
    engine::Vector3 position, eulerAngles, scale;
};
// The pose at fraction f (0..1) of the path; false for an empty path.
bool EvaluatePath(const std::vector<Pathpoint>& points, float f, PathPose& pose);

}  // namespace game
