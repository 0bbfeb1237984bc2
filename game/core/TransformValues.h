#pragma once
// A pose copied by value: position, rotation as Euler angles in degrees, and local scale.
// Authored and constructed poses (camera, weapons, robot) are kept in this form, and the
// arithmetic gives the offset between two poses and its scaled blends. Comparison tolerates
// float noise; see ValueTypeMath.h.
#include <cstddef>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace game {

struct TransformValues {
    static const TransformValues identity;

    // All zero, scale included, as an unset pose; use identity for the neutral pose.
    constexpr TransformValues() = default;
    // Position local for Self, world otherwise; scale is always the local scale.
    explicit TransformValues(const engine::Transform& transform, engine::Space space = engine::Space::Self);
    constexpr explicit TransformValues(engine::Vector3 position)
        : position(position), scale(engine::Vector3::One()) {}
    constexpr TransformValues(engine::Vector3 position, engine::Vector3 eulerAngles, engine::Vector3 scale)
        : position(position), rotation(eulerAngles), scale(scale) {}

    void UpdateValues(const engine::Transform& transform, engine::Space space = engine::Space::Self);

    bool Equals(const TransformValues& other) const;
    bool operator==(const TransformValues& other) const { return Equals(other); }
    bool operator!=(const TransformValues& other) const { return !Equals(other); }

    constexpr TransformValues operator+(const TransformValues& o) const {
        return {position + o.position, rotation + o.rotation, scale + o.scale};
    }
    constexpr TransformValues operator-(const TransformValues& o) const {
        return {position - o.position, rotation - o.rotation, scale - o.scale};
    }
    constexpr TransformValues operator*(float k) const { return {position * k, rotation * k, scale * k}; }
    constexpr TransformValues operator/(float k) const { return {position / k, rotation / k, scale / k}; }

    size_t GetHashCode() const;
    // "position: (x, y, z) rotation: (x, y, z) scale: (x, y, z)"
    std::string ToString() const;

    engine::Vector3 position;
    engine::Vector3 rotation;
    engine::Vector3 scale;
};

constexpr TransformValues operator*(float k, const TransformValues& v) {
    return v * k;
}

// Constant-initialised, so it is ready before any other static needs it.
inline constexpr TransformValues TransformValues::identity{engine::Vector3::Zero(), engine::Vector3::Zero(),
                                                           engine::Vector3::One()};

}  // namespace game
