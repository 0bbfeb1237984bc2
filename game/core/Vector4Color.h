/*
 * Holds four colours as a plain value whose operators work on matching members and return a new
 * value.
 */
#pragma once
// Four colours copied by value, with the same channel-wise arithmetic and tolerant comparison
// as Vector2Color, for colour sets wider than a gradient's two ends.
#include <cstddef>
#include <string>

#include "engine/math/Color.h"

namespace game {

struct Vector4Color {
    constexpr Vector4Color() = default;
    constexpr Vector4Color(engine::Color x, engine::Color y, engine::Color z, engine::Color w)
        : x(x), y(y), z(z), w(w) {}

    bool Equals(const Vector4Color& other) const;
    // Both operators go through Equals, so they share its tolerance and stay exact opposites.
    bool operator==(const Vector4Color& other) const { return Equals(other); }
    bool operator!=(const Vector4Color& other) const { return !Equals(other); }

    constexpr Vector4Color operator+(const Vector4Color& o) const {
        return {x + o.x, y + o.y, z + o.z, w + o.w};
    }
    constexpr Vector4Color operator-(const Vector4Color& o) const {
        return {x - o.x, y - o.y, z - o.z, w - o.w};
    }
    // Multiplies matching colours rather than forming a dot product, so the result is again four
    // colours.
    constexpr Vector4Color operator*(const Vector4Color& o) const {
        return {x * o.x, y * o.y, z * o.z, w * o.w};
    }
    // One factor scales all four colours alike.
    constexpr Vector4Color operator*(float k) const { return {x * k, y * k, z * k, w * k}; }
    constexpr Vector4Color operator/(float k) const { return {x / k, y / k, z / k, w / k}; }

    // Values that compare equal within the tolerance may still hash differently, so equal hashes
    // cannot be assumed.
    size_t GetHashCode() const;
    std::string ToString() const;

    engine::Color x;
    engine::Color y;
    engine::Color z;
    engine::Color w;
};

// Allows the factor on the left and forwards to the member operator, so both orders give the same
// result.
constexpr Vector4Color operator*(float k, const Vector4Color& v) {
    return v * k;
}

}  // namespace game
