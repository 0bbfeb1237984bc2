/*
 * Turns a list of transforms into path points at construction, then lets each update evaluate
 * those points at a given fraction and write the parts of the pose whose affect flags are set.
 */
#include "game/core/MyPath.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace game {

MyPath::MyPath(const std::vector<engine::Transform*>& pathTransforms) {
    pathLength = BuildPathpoints(pathTransforms, pathpoints);
}

void MyPath::UpdateTransform(engine::Transform* transform, float percent) const {
    PathPose pose;
    // An empty path leaves the target exactly as it was, because nothing is written before the
    // evaluation succeeds.
    if (!transform || !EvaluatePath(pathpoints, percent, pose)) return;
    if (affectPostion) transform->SetPosition(pose.position);
    if (affectRotation) transform->SetEulerAngles(pose.eulerAngles);
    if (affectScale) transform->localScale = pose.scale;
}

void MyPath::UpdateRigidbody(engine::Rigidbody* rigidbody, float percent) const {
    // With no transform to hand on, affectScale has no effect here, and a null body ends in
    // UpdateTransform returning at its null check.
    UpdateTransformOrRigidbody(nullptr, rigidbody, percent);
}

void MyPath::UpdateTransformOrRigidbody(engine::Transform* transform, engine::Rigidbody* rigidbody,
                                        float percent) const {
    if (!rigidbody) {
        UpdateTransform(transform, percent);
        return;
    }
    PathPose pose;
    if (!EvaluatePath(pathpoints, percent, pose)) return;
    if (affectPostion) rigidbody->MovePosition(pose.position);
    if (affectRotation) rigidbody->MoveRotation(engine::Quaternion::Euler(pose.eulerAngles));
    if (affectScale && transform) transform->localScale = pose.scale;
}

}  // namespace game
