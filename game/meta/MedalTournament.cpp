#include "game/meta/MedalTournament.h"

namespace game {

void MedalTournament::Init() {
    inst = this;
    inited = true;
}

void MedalTournament::OnDestroy() {
    if (inst == this) inst = nullptr;
}

}  // namespace game
