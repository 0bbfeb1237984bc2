/*
 * Moves and spins one box with either of two tweens: the inherited burst-and-flight one, or
 * tweenDirect for a single curved flight. A use runs from Engage, which picks the model, through
 * one of the launches to onLanded, and Park makes the box idle again. InitBox must have run before
 * that, as it builds both tweens.
 */
#include "game/ui/FlyingLootbox3D.h"

#include "engine/time/Time.h"
#include "engine/ui/CanvasPoint.h"
#include "game/core/Easing.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"

namespace game {

void FlyingLootbox3D::InitBox(engine::Transform* parent) {
    Init(parent);
    tweenDirect = TweenValue(0.9f, [this](float v) { DirectStep(v); });
    tweenDirect.onStartDelayComplete = [this] {
        if (SoundPlayer::inst) SoundPlayer::inst->PlayPaSound(1.0f + 0.1f * static_cast<float>(engagedID), 0.8f);
    };
    // Both tweens end in the same onLanded, so the owner handles a landing alike for either kind
    // of flight.
    tweenDirect.onComplete = [this] {
        if (onLanded) onLanded();
    };
    // Init has already switched the object off; Park also hides the models and clears the flags.
    Park();
}

void FlyingLootbox3D::Engage(LootBoxType type, int id) {
    engaged = true;
    engagedID = id;
    GetGameObject().SetActive(true);
    const size_t kind = static_cast<size_t>(type);
    currBoxTransform = nullptr;
    for (size_t i = 0; i < boxTypes.size(); ++i) {
        engine::GameObject* model = boxTypes[i].Get();
        if (!model) continue;
        // The vector index is the enum value. A kind beyond the vector, or one with an empty slot,
        // leaves currBoxTransform null and the box flies with no model shown.
        model->SetActive(i == kind);
        if (i == kind) currBoxTransform = &model->GetTransform();
    }
    if (currBoxTransform) currBoxTransform->SetLocalEulerAngles({0.0f, Tween::RandomRange(0.0f, 360.0f), 0.0f});
    // Drops the trail points of the previous flight, which would otherwise join its landing place
    // to the new start.
    if (trailRenderer) trailRenderer->Clear();
}

void FlyingLootbox3D::FlyDirect(engine::Vector3 from, float startDelay, float boxScale,
                                const engine::AnimationCurve* flyCurve, const engine::AnimationCurve* scaleCurve) {
    flyDirect = true;
    directFrom = from;
    directScale = boxScale;
    curveFly = flyCurve;
    curveScale = scaleCurve;
    // Stops the two-stage tween, as both tweens write the same position and scale.
    tweenFly.Break();
    // Zero scale is what hides the box during startDelay; DirectStep sets the real scale once the
    // flight runs.
    GetTransform().localScale = {0.0f, 0.0f, 0.0f};
    if (rt) engine::SetCanvasPoint(*rt, from);
    tweenDirect.Start(startDelay);
}

void FlyingLootbox3D::Park() {
    currBoxTransform = nullptr;
    engaged = false;
    flyDirect = false;
    for (auto& model : boxTypes)
        if (model) model->SetActive(false);
    GetGameObject().SetActive(false);
}

void FlyingLootbox3D::Update() {
    if (!engaged) return;
    const float dt = engine::Time::DeltaTime();
    if (currBoxTransform) currBoxTransform->Rotate({0.0f, rotSpeed * dt, 0.0f});
    if (haloTransofrm) haloTransofrm->Rotate({0.0f, 0.0f, 90.0f * dt});
}

// Runs from both kinds of flight, so the trail narrows and widens with the box in either.
void FlyingLootbox3D::OnStageStep(float /*v*/) {
    if (trailRenderer) trailRenderer->widthMultiplier = GetTransform().localScale.x;
}

void FlyingLootbox3D::DirectStep(float v) {
    // Asked for again on each step, so the box follows a target that moves; the two-stage flight
    // reads its target once.
    const engine::Vector3 target = targetPos ? targetPos() : directFrom;
    // curveFly reshapes the progress along the path, while curveScale is read at the plain v.
    // Without curves the progress is v and the scale stays at directScale.
    const float c = curveFly ? curveFly->Evaluate(v) : v;
    const engine::Vector3 at{directFrom.x + (target.x - directFrom.x) * Easing::OutQuad::inst.Evaluate(c),
                             directFrom.y + (target.y - directFrom.y) * Easing::InQuad::inst.Evaluate(c),
                             directFrom.z};
    if (rt) engine::SetCanvasPoint(*rt, at);
    const float s = directScale * (curveScale ? curveScale->Evaluate(v) : 1.0f);
    GetTransform().localScale = {s, s, s};
    OnStageStep(v);
}

}  // namespace game
