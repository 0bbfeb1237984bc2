/*
 * Converts Euler degrees to a rotation, recomputing it only when the degrees change.
 */
#include "game/monsters/MonsterSpin.h"

namespace game {

engine::Quaternion MonsterSpin::Turn(engine::Vector3 degrees) {
    if (degrees != lastDegrees) {
        lastDegrees = degrees;
        lastTurn = engine::Quaternion::Euler(degrees);
    }
    return lastTurn;
}

}  // namespace game
