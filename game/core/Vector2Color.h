#pragma once
// Two colours copied by value, as the two ends of the arena backdrop's gradient. Channel-wise
// arithmetic gives blends and differences of such pairs; comparison tolerates float noise (see
// ValueTypeMath.h).
#include <cstddef>
#include <string>

#include "engine/math/Color.h"

namespace game {

struct Vector2Color {
    constexpr Vector2Color() = default;
    constexpr Vector2Color(engine::Color x, engine::Color y) : x(x), y(y) {}

    bool Equals(const Vector2Color& other) const;
    bool operator==(const Vector2Color& other) const { return Equals(other); }
    bool operator!=(const Vector2Color& other) const { return !Equals(other); }

    // y - x, channel by channel; channels may be negative.
    constexpr engine::Color ColorDistance() const { return y - x; }
    // Not clamped: t outside 0..1 extrapolates.
    static constexpr Vector2Color Lerp(const Vector2Color& a, const Vector2Color& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }

    constexpr Vector2Color operator+(const Vector2Color& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Color operator-(const Vector2Color& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Color operator*(const Vector2Color& o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2Color operator*(float k) const { return {x * k, y * k}; }
    constexpr Vector2Color operator/(float k) const { return {x / k, y / k}; }

    size_t GetHashCode() const;
    std::string ToString() const;

    engine::Color x;
    engine::Color y;
};

constexpr Vector2Color operator*(float k, const Vector2Color& v) {
    return v * k;
}

}  // namespace game
