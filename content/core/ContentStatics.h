#pragma once
// The content's state outside the World back to that of a fresh start-up (the content folder,
// the authored tables' caches), then the game's and the engine's (game::ResetGameStatics). For
// a new session in the same process (the tests, a soak, a benchmark); call it while no world
// exists.
namespace content {

void ResetContentStatics();

}  // namespace content
