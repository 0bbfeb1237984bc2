/*
 * Moves a body and turns a second transform with one shared tween. Each move call stores a start
 * and a difference per channel, then Run restarts the tween, whose step writes start plus
 * difference times value. Init must come before any move, as it sets the transforms and the
 * callback.
 */
#include "game/monsters/MonsterTranslate.h"

#include <cmath>

#include "game/core/Easing.h"

namespace game {

namespace {

// The change from a to b the short way round, in degrees.
float DeltaAngle(float a, float b) {
    // The remainder keeps the sign of b - a: from 350 to 10 it is -340, which becomes +20.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

bool IsZero(const engine::Vector3& v) {
    // Compares the squared length, so changes shorter than about 0.00001 count as none.
    return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f;
}

}  // namespace

void MonsterTranslate::Init(engine::Transform* bodyArg, engine::Transform* rotatedArg) {
    body = bodyArg;
    rotated = rotatedArg;
    tween = TweenValue(1.0f, [this](float v) { Step(v); });
}

engine::Vector3 MonsterTranslate::RotationTo(engine::Vector3 angles) const {
    if (!rotated) return {};
    const engine::Vector3 now = rotated->LocalEulerAngles();
    return {DeltaAngle(now.x, angles.x), DeltaAngle(now.y, angles.y), DeltaAngle(now.z, angles.z)};
}

void MonsterTranslate::MoveTo(engine::Vector3 position, engine::Vector3 angles, float time, const Easing* easing) {
    posFrom = body ? body->localPosition : engine::Vector3{};
    posDiff = position - posFrom;
    rotFrom = rotated ? rotated->LocalEulerAngles() : engine::Vector3{};
    rotDiff = RotationTo(angles);
    Run(time, easing);
}

void MonsterTranslate::MoveBy(engine::Vector3 position, engine::Vector3 offset, engine::Vector3 angles, float time,
                              const Easing* easing) {
    posFrom = position;
    posDiff = offset;
    rotFrom = rotated ? rotated->LocalEulerAngles() : engine::Vector3{};
    rotDiff = RotationTo(angles);
    Run(time, easing);
}

void MonsterTranslate::MoveBody(engine::Vector3 from, engine::Vector3 to, float time, const Easing* easing) {
    posFrom = from;
    posDiff = to - from;
    // A zero difference makes Step skip the rotation, so the old rotFrom does not matter.
    rotDiff = {};
    Run(time, easing);
}

void MonsterTranslate::Run(float time, const Easing* easing) {
    // The running move is ended before its time and easing are replaced.
    tween.Break();
    tween.SetTime(time);
    tween.easing = easing;
    tween.Start();
}

void MonsterTranslate::Step(float v) {
    // From 2 with difference 4, value 0.25 gives 3. When start and end are equal nothing is
    // written, so the body is not even placed at posFrom.
    if (body && !IsZero(posDiff)) body->localPosition = posFrom + posDiff * v;
    if (rotated && !IsZero(rotDiff)) rotated->SetLocalEulerAngles(rotFrom + rotDiff * v);
}

}  // namespace game
