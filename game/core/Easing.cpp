/*
 * Defines the shared curve objects and their formulas. In the power curves, the In form raises v
 * to a power, the Out form is its mirror image, and the InOut form doubles v and joins two
 * half-height pieces at 0.5. The bounce curves and the In and Out elastic ones go through two
 * helpers written for the Out form, and the In form is taken from it as 1 - f(1 - v). Evaluate
 * changes nothing in the object, so many tweens can use one instance at a time.
 */
#include "game/core/Easing.h"

#include <cmath>

namespace game {

// The back and elastic instances carry public fields that Evaluate reads, so changing one here
// changes the curve for all users of that instance.
Easing::Linear Easing::Linear::inst;
Easing::InQuad Easing::InQuad::inst;
Easing::OutQuad Easing::OutQuad::inst;
Easing::InOutQuad Easing::InOutQuad::inst;
Easing::InCubic Easing::InCubic::inst;
Easing::OutCubic Easing::OutCubic::inst;
Easing::InOutCubic Easing::InOutCubic::inst;
Easing::InQuart Easing::InQuart::inst;
Easing::OutQuart Easing::OutQuart::inst;
Easing::InOutQuart Easing::InOutQuart::inst;
Easing::InQuint Easing::InQuint::inst;
Easing::OutQuint Easing::OutQuint::inst;
Easing::Out6 Easing::Out6::inst;
Easing::InOutQuint Easing::InOutQuint::inst;
Easing::InSine Easing::InSine::inst;
Easing::OutSine Easing::OutSine::inst;
Easing::InOutSine Easing::InOutSine::inst;
Easing::InExpo Easing::InExpo::inst;
Easing::OutExpo Easing::OutExpo::inst;
Easing::InOutExpo Easing::InOutExpo::inst;
Easing::InCirc Easing::InCirc::inst;
Easing::OutCirc Easing::OutCirc::inst;
Easing::InOutCirc Easing::InOutCirc::inst;
Easing::ChainsawPosY Easing::ChainsawPosY::inst;
Easing::ChainsawPosZ Easing::ChainsawPosZ::inst;
Easing::InBack Easing::InBack::inst;
Easing::OutBack Easing::OutBack::inst;
Easing::InOutBack Easing::InOutBack::inst;
Easing::InElastic Easing::InElastic::inst;
Easing::OutElastic Easing::OutElastic::inst;
Easing::InOutElastic Easing::InOutElastic::inst;
Easing::InBounce Easing::InBounce::inst;
Easing::OutBounce Easing::OutBounce::inst;
Easing::InOutBounce Easing::InOutBounce::inst;

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kTwoPi = 6.2831855f;

// Four parabolas of the same width factor, 7.5625 = 2.75 * 2.75, so the first reaches 1 exactly at
// v = 1 / 2.75. Each later one is centred on its own stretch and lifted so that it touches 1 at
// both ends. For v 0.5 the second applies: 7.5625 * 0.04545 squared + 0.75 = 0.765625.
float OutBounceOf(float v) {
    if (v < 1.0f / 2.75f) return 7.5625f * v * v;
    if (v < 2.0f / 2.75f) {
        v -= 1.5f / 2.75f;
        return 7.5625f * v * v + 0.75f;
    }
    if (v < 2.5f / 2.75f) {
        v -= 2.25f / 2.75f;
        return 7.5625f * v * v + 0.9375f;
    }
    v -= 2.625f / 2.75f;
    return 7.5625f * v * v + 0.984375f;
}

// A sine of period d * s around 1, shrinking by the factor b for each tenth of d. The shift of a
// quarter period makes the sine -1 at v 0, so the curve starts at 0.
float OutElasticOf(float v, float d, float b, float s) {
    if (v == 0.0f) return 0.0f;
    // Pins the end: with d 1, b 2 and s 0.3 the formula alone would leave about 1.0005.
    if (v / d == 1.0f) return 1.0f;
    return std::pow(b, -10.0f * v / d) * std::sin((v - d * s / 4.0f) * kTwoPi / (d * s)) + 1.0f;
}
}  // namespace

float Easing::Linear::Evaluate(float v) const {
    return v;
}
float Easing::InQuad::Evaluate(float v) const {
    return v * v;
}
float Easing::OutQuad::Evaluate(float v) const {
    return -v * (v - 2.0f);
}
// Both pieces give 0.5 at v 0.5. For v 0.75, t becomes 0.5 and the result is -0.5 * (-0.75 - 1) =
// 0.875.
float Easing::InOutQuad::Evaluate(float v) const {
    float t = 2.0f * v;
    if (t < 1.0f) return 0.5f * t * t;
    t -= 1.0f;
    return -0.5f * (t * (t - 2.0f) - 1.0f);
}
float Easing::InCubic::Evaluate(float v) const {
    return v * v * v;
}
float Easing::OutCubic::Evaluate(float v) const {
    const float t = v - 1.0f;
    return t * t * t + 1.0f;
}
float Easing::InOutCubic::Evaluate(float v) const {
    float t = 2.0f * v;
    if (t < 1.0f) return 0.5f * t * t * t;
    // Moves the second half to t from -1 to 0, where the cube rises to 0: v 0.75 gives 0.5 *
    // (-0.125 + 2) = 0.9375.
    t -= 2.0f;
    return 0.5f * (t * t * t + 2.0f);
}
float Easing::InQuart::Evaluate(float v) const {
    return v * v * v * v;
}
float Easing::OutQuart::Evaluate(float v) const {
    const float t = v - 1.0f;
    // An even power loses the sign of t, hence the outer minus that the cubic and quintic forms do
    // without.
    return -(t * t * t * t - 1.0f);
}
float Easing::InOutQuart::Evaluate(float v) const {
    float t = 2.0f * v;
    if (t < 1.0f) return 0.5f * t * t * t * t;
    t -= 2.0f;
    return -0.5f * (t * t * t * t - 2.0f);
}
float Easing::InQuint::Evaluate(float v) const {
    return v * v * v * v * v;
}
float Easing::OutQuint::Evaluate(float v) const {
    const float t = v - 1.0f;
    return t * t * t * t * t + 1.0f;
}
// The sixth root: it leaps up at the start, with v 0.01 already giving about 0.46. A negative v
// yields NaN.
float Easing::Out6::Evaluate(float v) const {
    return std::pow(v, 0.16666667f);
}
float Easing::InOutQuint::Evaluate(float v) const {
    float t = 2.0f * v;
    if (t < 1.0f) return 0.5f * t * t * t * t * t;
    t -= 2.0f;
    return 0.5f * (t * t * t * t * t + 2.0f);
}
float Easing::InSine::Evaluate(float v) const {
    return 1.0f - std::cos(v * kPi / 2.0f);
}
float Easing::OutSine::Evaluate(float v) const {
    return std::sin(v * kPi / 2.0f);
}
float Easing::InOutSine::Evaluate(float v) const {
    return -0.5f * (std::cos(kPi * v) - 1.0f);
}
// Starts at 2^-10, about 0.001, rather than at 0, and ends at exactly 1. OutExpo mirrors this and
// ends at about 0.999.
float Easing::InExpo::Evaluate(float v) const {
    return std::pow(2.0f, 10.0f * (v - 1.0f));
}
float Easing::OutExpo::Evaluate(float v) const {
    return 1.0f - std::pow(2.0f, -10.0f * v);
}
float Easing::InOutExpo::Evaluate(float v) const {
    const float t = 2.0f * v;
    if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
}
// A quarter of the unit circle. A v beyond 1 makes the root's argument negative and the result
// NaN.
float Easing::InCirc::Evaluate(float v) const {
    return -(std::sqrt(1.0f - v * v) - 1.0f);
}
float Easing::OutCirc::Evaluate(float v) const {
    const float t = v - 1.0f;
    return std::sqrt(1.0f - t * t);
}
float Easing::InOutCirc::Evaluate(float v) const {
    float t = 2.0f * v;
    if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
    t -= 2.0f;
    return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
}
// Falls from 1 to 0.5 in the first half; the second half runs from -0.5 to -1.
float Easing::ChainsawPosY::Evaluate(float v) const {
    if (v <= 0.5f) {
        const float t = 2.0f * v - 1.0f;
        return 1.0f - 0.5f * std::sqrt(1.0f - t * t);
    }
    const float t = 2.0f * v - 2.0f;
    return -(0.5f + 0.5f * std::sqrt(1.0f - t * t));
}
// Rises from -1 to -0.5 at the middle and returns to -1.
float Easing::ChainsawPosZ::Evaluate(float v) const {
    if (v <= 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * v * v)) - 1.0f;
    const float t = 2.0f * v - 1.0f;
    return -(0.5f + 0.5f * (1.0f - std::sqrt(1.0f - t * t)));
}
// Negative until v passes jump / (jump + 1), about 0.63: v 0.5 gives about -0.088.
float Easing::InBack::Evaluate(float v) const {
    return v * v * ((jump + 1.0f) * v - jump);
}
float Easing::OutBack::Evaluate(float v) const {
    const float t = v - 1.0f;
    return t * t * ((jump + 1.0f) * t + jump) + 1.0f;
}
float Easing::InOutBack::Evaluate(float v) const {
    const float s = jump * m;
    float t = 2.0f * v;
    if (t < 1.0f) return 0.5f * t * t * ((s + 1.0f) * t - s);
    t -= 2.0f;
    return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}
float Easing::InElastic::Evaluate(float v) const {
    return 1.0f - OutElasticOf(1.0f - v, dispersion, power, scale);
}
float Easing::OutElastic::Evaluate(float v) const {
    return OutElasticOf(v, dispersion, power, scale);
}
// With wobble both halves return e itself, so under the default fields the value goes from about 1
// down to 0 at v 0.5 and back to 1. Without it e is halved and the pieces join as 0, 0.5, 1.
float Easing::InOutElastic::Evaluate(float v) const {
    const float d = dispersion, b = power, s = scale;
    if (v <= 0.5f) {
        const float u = 1.0f - 2.0f * v;
        const float e =
            u == 0.0f ? 0.0f
                      : std::pow(b, -10.0f * u) * std::sin((u * d - d * s / 4.0f) * kTwoPi / (d * s)) + 1.0f;
        return wobble ? e : (1.0f - e) / 2.0f;
    }
    const float w = 2.0f * (v - 0.5f) / d;
    const float e =
        w == 1.0f ? 1.0f
                  : std::pow(b, -10.0f * w) * std::sin((d * w - d * s / 4.0f) * kTwoPi / (d * s)) + 1.0f;
    return wobble ? e : e / 2.0f + 0.5f;
}
float Easing::InBounce::Evaluate(float v) const {
    return 1.0f - OutBounceOf(1.0f - v);
}
float Easing::OutBounce::Evaluate(float v) const {
    return OutBounceOf(v);
}
// Each half is a bounce at half height: v 0.25 gives 0.5 * (1 - 0.765625) = 0.1171875.
float Easing::InOutBounce::Evaluate(float v) const {
    if (v < 0.5f) return 0.5f * (1.0f - OutBounceOf(1.0f - 2.0f * v));
    return 0.5f * OutBounceOf(2.0f * v - 1.0f) + 0.5f;
}

}  // namespace game
