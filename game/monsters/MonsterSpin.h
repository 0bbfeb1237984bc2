#pragma once
// The turn that a spinning part (the blink alien's stones, the eye wizard's eyes) makes about
// its own axes each frame. Once its speed has settled the turn is the same frame after frame
// (the headless runner's frames are all alike), so its rotation is kept with it and made again
// only when the turn changes: the same rotation, without three sines and cosines a frame.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

class MonsterSpin {
public:
    // Quaternion::Euler of `degrees`.
    engine::Quaternion Turn(engine::Vector3 degrees);

private:
    engine::Vector3 lastDegrees;
    engine::Quaternion lastTurn;  // Euler of no turn is the identity
};

}  // namespace game
