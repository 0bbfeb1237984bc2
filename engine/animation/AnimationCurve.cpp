/*
 * Stores keys in time order and finds a value by locating the two keys around the requested time
 * and blending them. Every way of adding keys keeps that order, which the binary searches rely on.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keyList(std::move(keys)) {
    std::stable_sort(keyList.begin(), keyList.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

// Two keys at the same time get slope 0 instead of a division by zero.
AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve{{t0, v0, 0, slope}, {t1, v1, slope, 0}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

// A key with the time of an existing one goes after it; neither is replaced.
void AnimationCurve::AddKey(Keyframe key) {
    auto it = std::upper_bound(keyList.begin(), keyList.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keyList.insert(it, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keyList.empty()) return 0.0f;
    if (time <= keyList.front().time) return keyList.front().value;
    if (time >= keyList.back().time) return keyList.back().value;
    auto hi = std::upper_bound(keyList.begin(), keyList.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    // The clamps above leave a time strictly inside the range, so hi is neither the first key nor
    // the end.
    const Keyframe& k1 = *hi;
    const Keyframe& k0 = *(hi - 1);
    const float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k1.value;
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float t = (time - k0.time) / dt;
    const float t2 = t * t, t3 = t2 * t;
    // Halfway, at t = 0.5, the values weigh 0.5 each and the tangents 0.125 and -0.125.
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace engine
