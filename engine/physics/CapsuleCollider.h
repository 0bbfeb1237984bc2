#pragma once
// A capsule collider: `height` end to end (caps included) along the object's axis
// `direction` (0 X, 1 Y, 2 Z), `radius` round it, around `center`. The axis scale stretches
// the height; the larger of the other two scales the radius. A height below twice the
// radius makes a sphere.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

protected:
    ShapeSpec Describe(Vector3 lossyScale) const override;
};

}  // namespace engine
