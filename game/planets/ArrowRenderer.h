#pragma once
// One arrow of a mission sequence, from a mission to the next one or to the reward box. So far
// its target and its show and hide; its arc of segments comes with the arrow's own looks.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

class ArrowRenderer : public engine::Behaviour {
public:
    // Switches the arrow off until it is shown.
    void Init();
    // The caller places the arrow and sets its target first.
    void ShowUp();
    void HideDown();

    engine::Ref<engine::Transform> target;
};

}  // namespace game
