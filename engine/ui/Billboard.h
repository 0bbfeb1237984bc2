#pragma once
// Turns its object to face a target each LateUpdate, after everything has moved: a
// world-space label, health bar or sprite kept readable from the camera. The target is the
// camera's transform, or any other. Facing means looking the way the camera looks (the
// element's forward along the camera's), so a world-space canvas shows its front; in the
// view-plane mode every element on screen is parallel to it, in the view-point mode each
// looks straight away from the target's position. Upright keeps the world's up.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class Transform;

class Billboard : public Behaviour {
public:
    enum class Mode { ViewPlane, ViewPoint };

    void LateUpdate() override;
    // Turns now; a target that is gone or a degenerate direction leaves the rotation as it is.
    void Face();

    Ref<Transform> target;
    Mode mode = Mode::ViewPlane;
    bool keepUpright = false;  // turn only about the world's vertical axis
};

}  // namespace engine
