/*
 * Turns the object by its target once per LateUpdate, building a forward and an up vector for
 * LookRotation.
 */
#include "engine/ui/Billboard.h"

#include "engine/scene/GameObject.h"

namespace engine {

void Billboard::LateUpdate() {
    Face();
}

void Billboard::Face() {
    const Transform* t = target.Get();
    if (!t) return;
    Transform& self = GetTransform();
    Vector3 forward = mode == Mode::ViewPlane ? t->Forward() : self.Position() - t->Position();
    Vector3 up = mode == Mode::ViewPlane ? t->Up() : Vector3::Up();
    if (keepUpright) {
        // Dropping the vertical part leaves only the heading, so the object turns without tilting.
        forward.y = 0.0f;
        up = Vector3::Up();
    }
    if (forward.SqrMagnitude() < 1e-10f) return;  // on the target, or looking straight down
    self.SetRotation(Quaternion::LookRotation(forward, up));
}

}  // namespace engine
