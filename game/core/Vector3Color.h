#pragma once
// Three colours copied by value, with the same channel-wise arithmetic and tolerant comparison
// as Vector2Color, for colour sets wider than a gradient's two ends.
#include <cstddef>
#include <string>

#include "engine/math/Color.h"

namespace game {

struct Vector3Color {
    constexpr Vector3Color() = default;
    constexpr Vector3Color(engine::Color x, engine::Color y, engine::Color z) : x(x), y(y), z(z) {}

    bool Equals(const Vector3Color& other) const;
    bool operator==(const Vector3Color& other) const { return Equals(other); }
    bool operator!=(const Vector3Color& other) const { return !Equals(other); }

    constexpr Vector3Color operator+(const Vector3Color& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Color operator-(const Vector3Color& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3Color operator*(const Vector3Color& o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr Vector3Color operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vector3Color operator/(float k) const { return {x / k, y / k, z / k}; }

    size_t GetHashCode() const;
    std::string ToString() const;

    engine::Color x;
    engine::Color y;
    engine::Color z;
};

constexpr Vector3Color operator*(float k, const Vector3Color& v) {
    return v * k;
}

}  // namespace game
