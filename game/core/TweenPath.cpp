/*
 * Drives a transform or a rigidbody along a list of path points. The constructors build the
 * points, Logic runs one Step per frame, and the shared value cycle hands Report a fraction of the
 * path to turn into a pose.
 */
#include "game/core/TweenPath.h"

#include "game/core/TweenValueCycle.h"

namespace game {

TweenPath::TweenPath(engine::Transform* affectedTransform,
                     const std::vector<engine::Transform*>& pathTransforms, float time, const Easing* easing)
    : affectedTransform(affectedTransform) {
    pathLength = BuildPathpoints(pathTransforms, pathpoints);
    SetTime(time);
    this->easing = easing;
}

TweenPath::TweenPath(engine::Rigidbody* affectedRigidbody,
                     const std::vector<engine::Transform*>& pathTransforms, float time, const Easing* easing,
                     engine::Space)
    : affectedRigidbody(affectedRigidbody) {
    pathLength = BuildPathpoints(pathTransforms, pathpoints);
    SetTime(time);
    this->easing = easing;
}

engine::Routine TweenPath::Logic() {
    StepContext ctx(this);
    diff = 0.0f;
    for (;;) {
        // The tween is fetched from the context again on every pass, because a callback or the
        // wait may have cleared it.
        auto* self = static_cast<TweenPath*>(ctx.tween);
        if (self->Step(ctx) != StepResult::Wait) co_return;
        if (self->lateUpdate)
            co_await engine::EndOfFrame{};
        else
            co_await engine::NextFrame{};
        if (!ctx.tween) co_return;
    }
}

Tween::StepResult TweenPath::Step(StepContext& ctx) {
    return StepValueCycle<TweenPath>(ctx);
}

bool TweenPath::Report(StepContext&, float fraction) {
    PathPose pose;
    // With no pose for this fraction nothing is written, yet the cycle keeps running; false would
    // mean that the tween is gone.
    if (!EvaluatePath(pathpoints, fraction, pose)) return true;
    // A live body takes precedence over the transform, and only its position and rotation are
    // driven.
    if (engine::Rigidbody* body = affectedRigidbody.Get()) {
        if (affectPostion) body->MovePosition(pose.position);
        if (affectRotation) body->MoveRotation(engine::Quaternion::Euler(pose.eulerAngles));
        return true;
    }
    engine::Transform* t = affectedTransform.Get();
    if (!t) return true;
    if (affectPostion) t->localPosition = pose.position;
    if (affectRotation) t->SetLocalEulerAngles(pose.eulerAngles);
    if (affectScale) t->localScale = pose.scale;
    return true;
}

}  // namespace game
