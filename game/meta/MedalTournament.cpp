#include "game/meta/MedalTournament.h"

namespace game {

void MedalTournament::Init() {
    inst = this;
    inited = true;
}

}  // namespace game
