/*
 * A small value type whose arithmetic runs channel by channel, alpha included. Results are left as
 * they fall, so sums and extrapolated blends can leave the nominal range.
 */
#pragma once
// An RGBA colour of four floats, channels nominally 0..1 but never clamped.
#include <string>

namespace engine {

struct Color {
    // A default colour is opaque black, not transparent.
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }

    // Alpha adds up too: Red() + Blue() has alpha 2.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scaling fades as well as darkens: White() * 0.5f is half grey with alpha 0.5.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator/(float k) const { return {r / k, g / k, b / k, a / k}; }
    constexpr bool operator==(const Color&) const = default;

    static Color Lerp(Color a, Color b, float t);  // t clamped to 0..1
    // A t outside 0..1 extrapolates: from 0 to 1 with t = 2 a channel reads 2.
    static Color LerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }

    // "RGBA(1.000, 0.000, 0.000, 1.000)", as the platform prints colours.
    std::string ToString() const;
};

inline constexpr Color operator*(float k, Color c) {
    return c * k;
}

}  // namespace engine
