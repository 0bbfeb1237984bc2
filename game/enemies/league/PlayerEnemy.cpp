#include "game/enemies/league/PlayerEnemy.h"

namespace game {

void PlayerEnemy::OnPlayerReleasedAttack() {}

}  // namespace game
