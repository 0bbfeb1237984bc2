/*
 * Defines an attack-release hook whose body is empty, so calling it changes nothing.
 */
#include "game/enemies/PlayerEnemy.h"

namespace game {

void PlayerEnemy::OnPlayerReleasedAttack() {}

}  // namespace game
