#pragma once
// A float that stays within 0..1 however it is written, for fractions such as an image's
// fill: callers assign and read it as a plain float, and an overshooting tween or a health
// ratio above one cannot leave it out of range.
#include "engine/math/Mathf.h"

namespace engine {

class Clamped01 {
public:
    constexpr Clamped01() = default;
    Clamped01(float v) : value(Mathf::Clamp01(v)) {}
    Clamped01& operator=(float v) {
        value = Mathf::Clamp01(v);
        return *this;
    }
    Clamped01& operator+=(float d) { return *this = value + d; }
    Clamped01& operator-=(float d) { return *this = value - d; }
    operator float() const { return value; }

private:
    float value = 0.0f;
};

}  // namespace engine
