#pragma once
// Tolerant comparison and hashing of vectors and colours, shared by the small value records
// (poses, colour pairs). Two values are equal when the sum of their squared component
// differences, computed in single precision, is below 1e-10, so float noise from arithmetic
// on poses and blends does not break equality. Hashes follow the xor/shift scheme over
// std::hash<float>; like any tolerant equality, nearly equal values may still hash apart.
#include <cstddef>
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace game::valuemath {

inline constexpr float approxSqrTolerance = 1e-10f;

inline bool ApproxEqual(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < approxSqrTolerance;
}

inline bool ApproxEqual(engine::Color a, engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < approxSqrTolerance;
}

inline size_t Hash(float f) {
    return std::hash<float>{}(f);
}

inline size_t Hash(engine::Vector3 v) {
    return Hash(v.x) ^ (Hash(v.y) << 2) ^ (Hash(v.z) >> 2);
}

inline size_t Hash(engine::Color c) {
    return Hash(c.r) ^ (Hash(c.g) << 2) ^ (Hash(c.b) >> 2) ^ (Hash(c.a) >> 1);
}

}  // namespace game::valuemath
