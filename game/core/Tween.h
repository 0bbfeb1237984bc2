#pragma once
// Base of the game's tween engine, and home of the game-wide static helpers (random values,
// angle folding, the real-time rate limiter, range fractions, colour alpha, ordinal and month
// texts) that every subsystem calls as Tween::Something.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace game {

class Tween {
public:
    virtual ~Tween() = default;

    // Common minimum delay for AllowLimitedAction, in seconds.
    static constexpr float minActionDelay = 0.077f;

    // --- static helpers -------------------------------------------------------------
    static float RandomRange(float a, float b);
    static bool RandomBoolean();
    static engine::Vector3 RandomVector3(engine::Vector3 a, engine::Vector3 b);
    static engine::Vector3 RandomVector3(float val);
    static engine::Vector3 RandomInversedVector3(engine::Vector3 a, engine::Vector3 b);
    static engine::Vector3 Vector3Multiply(engine::Vector3 a, engine::Vector3 b);
    static float SimplifyEulerAxis(float angle);
    static engine::Vector3 SimplifyEulerAngles(engine::Vector3 angles);
    static engine::Vector3 GetRotation(const engine::Transform& transform, engine::Space space = engine::Space::Self);
    // Real-time rate limiter; the caller owns lastTimePlayed and starts it at 0.
    static bool AllowLimitedAction(float& lastTimePlayed, float minDelay);
    static float GetValuePercent(float min, float max, float value, bool clamp);
    static engine::Color GetColorWithAlpha(engine::Color color, float alpha);
    static engine::Color GetColorWithAlphaMultiplied(engine::Color color, float alphaMultiplier);
    static std::string IntToOrdinal(int num);
    static std::string MonthToStr(int month);
};

}  // namespace game
