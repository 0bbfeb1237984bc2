#pragma once
// A helmet a crowd figure wears on its head. The controller's templates are handed out once
// themselves and copied afterwards; `active` says whether a template is still free.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/core/TransformValues.h"

namespace game {

class StickmanHat : public engine::Behaviour {
public:
    void Wear(engine::Transform& target);
    void Disable();

    TransformValues transformValues;  // local pose on the head
    bool active = true;
    std::string prefabName;  // what a copy of this helmet is instantiated from
};

}  // namespace game
