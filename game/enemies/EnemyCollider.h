#pragma once
// Marks a collider as part of an enemy: the player's aim counts a ray hit only on a collider
// whose object carries one that answers raycasted with true. Body-part triggers derive from it.
#include "engine/scene/Behaviour.h"

namespace game {

class EnemyCollider : public engine::Behaviour {
public:
    virtual bool raycasted() const { return true; }
};

}  // namespace game
