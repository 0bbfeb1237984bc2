#include "game/core/MyPath.h"

#include "engine/scene/Transform.h"

namespace game {

MyPath::MyPath(const std::vector<engine::Transform*>& pathTransforms) {
    pathLength = BuildPathpoints(pathTransforms, pathpoints);
}

void MyPath::UpdateTransform(engine::Transform* transform, float percent) const {
    PathPose pose;
    if (!transform || !EvaluatePath(pathpoints, percent, pose)) return;
    if (affectPostion) transform->SetPosition(pose.position);
    if (affectRotation) transform->SetEulerAngles(pose.eulerAngles);
    if (affectScale) transform->localScale = pose.scale;
}

}  // namespace game
