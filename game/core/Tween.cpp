#include "game/core/Tween.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace game {

float Tween::RandomRange(float a, float b) {
    if (a == b) return a;
    return engine::Random::Range(std::min(a, b), std::max(a, b));
}

bool Tween::RandomBoolean() { return engine::Random::Range(0, 2) == 0; }

engine::Vector3 Tween::RandomVector3(engine::Vector3 a, engine::Vector3 b) {
    const float x = engine::Random::Range(std::min(a.x, b.x), std::max(a.x, b.x));
    const float y = engine::Random::Range(std::min(a.y, b.y), std::max(a.y, b.y));
    const float z = engine::Random::Range(std::min(a.z, b.z), std::max(a.z, b.z));
    return {x, y, z};
}

engine::Vector3 Tween::RandomVector3(float val) {
    const float x = engine::Random::Range(-val, val);
    const float y = engine::Random::Range(-val, val);
    const float z = engine::Random::Range(-val, val);
    return {x, y, z};
}

engine::Vector3 Tween::RandomInversedVector3(engine::Vector3 a, engine::Vector3 b) {
    engine::Vector3 v = RandomVector3(a, b);
    if (engine::Random::Range(0, 2) == 0) v.x = -v.x;
    if (engine::Random::Range(0, 2) == 0) v.y = -v.y;
    if (engine::Random::Range(0, 2) == 0) v.z = -v.z;
    return v;
}

engine::Vector3 Tween::Vector3Multiply(engine::Vector3 a, engine::Vector3 b) { return engine::Vector3::Scale(a, b); }

float Tween::SimplifyEulerAxis(float angle) {
    while (angle > 180.0f) angle -= 360.0f;
    while (angle < -180.0f) angle += 360.0f;
    return angle;
}

engine::Vector3 Tween::SimplifyEulerAngles(engine::Vector3 angles) {
    return {SimplifyEulerAxis(angles.x), SimplifyEulerAxis(angles.y), SimplifyEulerAxis(angles.z)};
}

engine::Vector3 Tween::GetRotation(const engine::Transform& transform, engine::Space space) {
    return SimplifyEulerAngles(space == engine::Space::Self ? transform.localEulerAngles() : transform.eulerAngles());
}

bool Tween::AllowLimitedAction(float& lastTimePlayed, float minDelay) {
    const float now = engine::Time::RealtimeSinceStartup();
    if (now < lastTimePlayed + minDelay) return false;
    lastTimePlayed = now;
    return true;
}

float Tween::GetValuePercent(float min, float max, float value, bool clamp) {
    const float p = (value - min) / (max - min);
    return clamp ? std::clamp(p, 0.0f, 1.0f) : p;
}

engine::Color Tween::GetColorWithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

engine::Color Tween::GetColorWithAlphaMultiplied(engine::Color color, float alphaMultiplier) {
    color.a *= alphaMultiplier;
    return color;
}

std::string Tween::IntToOrdinal(int num) {
    const std::string s = std::to_string(num);
    auto endsWith = [&](const char* tail) {
        const std::string t(tail);
        return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
    };
    const char* suffix = "th";
    if (endsWith("11") || endsWith("12") || endsWith("13"))
        suffix = "th";
    else if (endsWith("1"))
        suffix = "st";
    else if (endsWith("2"))
        suffix = "nd";
    else if (endsWith("3"))
        suffix = "rd";
    return s + suffix;
}

std::string Tween::MonthToStr(int month) {
    static const char* const names[] = {"Jan.", "Feb.", "Mar.", "Apr.", "May",  "Jun.",
                                        "Jul.", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};
    if (month < 1 || month > 12) return "";
    return names[month - 1];
}

}  // namespace game
