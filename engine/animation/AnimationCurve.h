#pragma once
// An authored curve: keyframes with in and out tangents, evaluated by cubic Hermite
// interpolation between neighbouring keys and clamped outside the first and last key,
// as engines evaluate their curves. An infinite tangent holds the value (a step).
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1), and a flat ease-in-out between them.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;
    void AddKey(Keyframe key);  // kept sorted by time
    const std::vector<Keyframe>& Keys() const { return keyList; }
    int Length() const { return static_cast<int>(keyList.size()); }

private:
    std::vector<Keyframe> keyList;
};

}  // namespace engine
