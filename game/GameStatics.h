#pragma once
// The game's state outside the World, back to that of a fresh start-up, and then the engine's:
// the save store's cached fields, the remote values, the game states, the static services and
// their flags. For a new session in the same process (the tests, a soak, a benchmark); call it
// while no world exists. A class that adds static state adds its reset here.
namespace game {

void ResetGameStatics();

}  // namespace game
