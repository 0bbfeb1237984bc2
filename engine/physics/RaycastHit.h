#pragma once
// One hit of a ray or sweep: where, the surface normal there, how far along, and whose
// collider. The collider pointer is valid for the frame of the query (objects are deleted
// only at the end of a frame); keep a Ref<Collider> to hold it longer.
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;

    Transform* GetTransform() const;
    Rigidbody* GetRigidbody() const;
};

}  // namespace engine
