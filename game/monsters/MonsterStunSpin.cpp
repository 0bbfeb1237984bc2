/*
 * Spins and tilts a transform during a stun, then eases it back to rest. One tween serves both
 * directions, with stunnedModeOn telling its step which to draw. Init must run first, and the
 * object must then stay at its address because the tween's callbacks hold this.
 */
#include "game/monsters/MonsterStunSpin.h"

#include "game/core/Easing.h"

namespace game {

void MonsterStunSpin::Init(engine::Transform* rotator, float stunnedTimeArg, const engine::AnimationCurve* tilt,
                           float signArg) {
    rotatorTransform = rotator;
    stunnedTime = stunnedTimeArg;
    tiltCurve = tilt;
    sign = signArg;
    tweenStunnedRot = TweenValue(stunnedTime, [this](float t) { Step(t); });
    tweenStunnedRot.lateUpdate = true;
    tweenStunnedRot.onStart = [this] {
        // Only the way back needs starting angles, so a forward spin does not record them.
        if (!stunnedModeOn && rotatorTransform) stunnedRotFrom = rotatorTransform->LocalEulerAngles();
    };
}

void MonsterStunSpin::Spin() {
    stunnedModeOn = true;
    tweenStunnedRot.Break();
    tweenStunnedRot.SetTime(stunnedTime);
    tweenStunnedRot.Start();
}

void MonsterStunSpin::TurnBackIfRunning() {
    if (!tweenStunnedRot.IsActive()) return;
    tweenStunnedRot.Break();
    // Cleared before Start, because onStart reads it to decide whether to record the current
    // angles.
    stunnedModeOn = false;
    tweenStunnedRot.SetTime(0.5f);
    tweenStunnedRot.Start();
}

void MonsterStunSpin::Step(float t) {
    if (!rotatorTransform) return;
    if (stunnedModeOn) {
        const float tilt = tiltCurve ? tiltCurve->Evaluate(t) : 0.0f;
        rotatorTransform->SetLocalEulerAngles(
            {0.0f, sign * 720.0f * Easing::OutQuad::inst.Evaluate(t), 45.0f * tilt});
        return;
    }
    // Angles folded to -180..180 so the way back is the short one.
    engine::Vector3 from = stunnedRotFrom;
    // For example, 350 becomes -10 and turns back by 10 degrees.
    for (float* a : {&from.x, &from.y, &from.z})
        if (*a > 180.0f) *a -= 360.0f;
    rotatorTransform->SetLocalEulerAngles(from * Easing::InQuad::inst.Evaluate(1.0f - t));
}

}  // namespace game
