#pragma once
// A half-line from an origin along a unit direction: what a camera casts through a screen
// point and what ray casts take.
#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
    Ray() = default;
    // The direction is normalised; a zero one stays zero.
    Ray(Vector3 from, Vector3 towards) : origin(from), direction(towards.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin;
    Vector3 direction = Vector3::Forward();
};

}  // namespace engine
