#pragma once
// What a run of the program came to, printed when it ends: where the player stands in the save
// and how the fights of the run went. The runner calls Watch after every frame; it reads one
// state and counts, so it costs the frame nothing.
#include <chrono>
#include <string>

#include "game/battle/GameStateType.h"

namespace content {

class RunSummary {
public:
    // The wall clock and the game time start here: the summary counts the frames, not the
    // start-up before them.
    void Start();
    void Watch();
    // "level 2, 100 coins, 0 cores; fights won 1, lost 0; 600 frames, 10.0 s of game time
    // in 0.031 s": game time unscaled, as the input scripts count it, against the wall clock.
    std::string Line() const;

    int fightsWon = 0;
    int fightsLost = 0;
    int frames = 0;

private:
    game::GameStateType last = game::GameStateType::INIT;
    std::chrono::steady_clock::time_point started;
    double gameTimeAtStart = 0.0;
};

}  // namespace content
