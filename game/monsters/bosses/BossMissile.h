#pragma once
// What the bosses' missiles share: flown by their weapon, told when they leave the shot point
// and when they arrive.
#include "engine/scene/Behaviour.h"

namespace game {

class BossMissile : public engine::Behaviour {
public:
    // Leaves its parent, keeping its place in the world.
    virtual void Shot(float flyDuration);
    virtual void Explosion() = 0;

protected:
    // Destroys the missile's object after a short moment, so its effects can finish.
    engine::Routine DestroyAfter(float seconds);
};

}  // namespace game
