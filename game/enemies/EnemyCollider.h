#pragma once
// Marks one of the enemy's hit colliders: the aim pivot's ray counts a hit only on a collider
// that carries it, and asks it whether this hit counts.
#include "engine/scene/Behaviour.h"

namespace game {

class EnemyCollider : public engine::Behaviour {
public:
    virtual bool raycasted() const { return true; }
};

}  // namespace game
