#pragma once
// An integer paired with a float, copied by value: the background crowd keeps its
// (animation trigger, duration) pairs in it. Compared exactly, unlike the pose and colour records.
#include <cstddef>
#include <string>

namespace game {

struct Vector2IntFloat {
    constexpr Vector2IntFloat() = default;
    constexpr Vector2IntFloat(int x, float y) : x(x), y(y) {}

    bool Equals(const Vector2IntFloat& other) const { return x == other.x && y == other.y; }
    bool operator==(const Vector2IntFloat& other) const { return Equals(other); }
    bool operator!=(const Vector2IntFloat& other) const { return !Equals(other); }

    constexpr Vector2IntFloat operator+(const Vector2IntFloat& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2IntFloat operator-(const Vector2IntFloat& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2IntFloat operator*(const Vector2IntFloat& o) const { return {x * o.x, y * o.y}; }

    size_t GetHashCode() const;
    // "color x: 2 color y: 1.5": the colour pairs' wording, kept for this pair too.
    std::string ToString() const;

    int x = 0;
    float y = 0;
};

}  // namespace game
