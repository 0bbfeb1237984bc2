#pragma once
// Saved phase of the medal tournament (MedalTournament::CurrState); the values are stored.
namespace game {

enum class MedalTournamentState { COOLDOWN = 0, ACTIVE = 1, CLAIM = 2 };

}  // namespace game
