/*
 * Tilts one transform and spins a head bone while a stun tween runs. Each step writes the tilt,
 * stores the progress and hands it to ApplyHead. The direction drawn at the start is shared by
 * both parts. Init comes first; its easings are kept as plain pointers and must outlive the tween.
 */
#include "game/monsters/MonsterStunWobble.h"

#include "game/core/Easing.h"
#include "game/core/Tween.h"

namespace game {

void MonsterStunWobble::Init(engine::Transform* rotator, engine::Transform* headBone, engine::Vector3 amplitude,
                             const Easing* easingRot, const Easing* easingRotX, float time) {
    rotatorTransform = rotator;
    headBoneTransform = headBone;
    stunnedRot = amplitude;
    easingStunnedRot = easingRot;
    easingStunnedRotX = easingRotX;
    tweenStunnedRot = TweenValue(time, [this](float v) { Step(v); });
    tweenStunnedRot.lateUpdate = true;
    tweenStunnedRot.onStart = [this] { stunnedRotDir = Tween::RandomBoolean(); };
    // Drops a head turn still waiting, so a later ApplyHead cannot put it on after the break.
    tweenStunnedRot.onBreak = [this] { setHeadRot = false; };
}

void MonsterStunWobble::Step(float v) {
    // A missing easing means linear progress.
    const float a = easingStunnedRot ? easingStunnedRot->Evaluate(v) : v;
    const float b = easingStunnedRotX ? easingStunnedRotX->Evaluate(v) : v;
    const float s = stunnedRotDir ? 1.0f : -1.0f;
    if (rotatorTransform)
        rotatorTransform->SetLocalEulerAngles({-s * b * stunnedRot.x, s * a * stunnedRot.y, s * a * stunnedRot.z});
    headRotVal = v;
    setHeadRot = true;
    // The step runs after the frame's animation, so the spin is applied here at once.
    ApplyHead();
}

void MonsterStunWobble::ApplyHead() {
    if (!setHeadRot) return;
    // Each stored progress is used once, even when the head bone is missing.
    setHeadRot = false;
    if (!headBoneTransform) return;
    engine::Vector3 angles = headBoneTransform->LocalEulerAngles();
    // Only x is replaced; y and z keep the animated pose. The full 720 degrees is two whole turns,
    // so the spin ends at x = 0.
    angles.x = (stunnedRotDir ? headStunnedRot : -headStunnedRot) * Easing::OutQuad::inst.Evaluate(headRotVal);
    headBoneTransform->SetLocalEulerAngles(angles);
}

}  // namespace game
