#pragma once
// The medal tournament; so far only its saved phase.
namespace game {

class MedalTournament {
public:
    enum class CurrState { COOLDOWN = 0, ACTIVE = 1, CLAIM = 2 };
};

}  // namespace game
