#pragma once
// The medal tournament: initialised at start-up but never started in this build. So far its
// saved phase.
#include "engine/scene/Behaviour.h"
#include "game/meta/MedalTournamentState.h"

namespace game {

class MedalTournament : public engine::Behaviour {
public:
    using CurrState = MedalTournamentState;

    // Once, from the game manager's start-up.
    void Init();

    static inline engine::Ref<MedalTournament> inst;
    bool inited = false;
};

}  // namespace game
