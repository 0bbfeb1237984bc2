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
    Vector3 forward, up;
    if (mode == Mode::ViewPlane) {
        const Quaternion r = t->Rotation();  // one walk up the target's parents for both
        forward = r * Vector3::Forward();
        up = r * Vector3::Up();
    } else {
        forward = self.Position() - t->Position();
        up = Vector3::Up();
    }
    if (keepUpright) {
        forward.y = 0.0f;
        up = Vector3::Up();
    }
    if (forward.SqrMagnitude() < 1e-10f) return;  // on the target, or looking straight down
    self.SetRotation(Quaternion::LookRotation(forward, up));
}

}  // namespace engine
