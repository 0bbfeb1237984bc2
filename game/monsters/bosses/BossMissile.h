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
    // Readied again at the shot point after it was spent.
    virtual void OnSpawn() { spent_ = false; }

    // Gone from the scene: hidden after its explosion, kept for its weapon's next spawn.
    bool spent() const { return spent_; }

protected:
    // Takes the missile out of the scene after a short moment, so its effects can finish. It
    // is parked rather than destroyed, so a long fight does not build a missile per throw.
    engine::Routine RemoveAfter(float seconds);

private:
    bool spent_ = false;
};

}  // namespace game
