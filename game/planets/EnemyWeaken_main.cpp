#include "game/planets/EnemyWeaken_main.h"

namespace game {

void EnemyWeaken_main::Awake() {
    inst = this;
}

}  // namespace game
