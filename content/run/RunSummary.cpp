/*
 * Tallies a run frame by frame: Start takes both clocks, Watch turns changes of the battle state
 * into won and lost fights, and Line sets these beside the saved progress.
 */
#include "content/run/RunSummary.h"

#include <fmt/format.h>

#include "engine/time/Time.h"
#include "game/battle/GameManager.h"
#include "game/core/save/PlayerPrefsController.h"

namespace content {

void RunSummary::Start() {
    started = std::chrono::steady_clock::now();
    gameTimeAtStart = engine::Time::UnscaledTime();
}

void RunSummary::Watch() {
    ++frames;
    const game::GameManager* manager = game::GameManager::inst.Get();
    // A frame without a manager still counts, and the last state seen is kept.
    if (!manager) return;
    const game::GameStateType state = manager->GetGameState();
    // A level that stays complete for 100 frames is one win, since a state counts when it changes.
    if (state == last) return;
    if (state == game::GameStateType::LEVEL_COMPLETE) ++fightsWon;
    if (state == game::GameStateType::LEVEL_LOST) ++fightsLost;
    last = state;
}

std::string RunSummary::Line() const {
    using P = game::PlayerPrefsController;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
    return fmt::format(
        "level {}, {} coins, {} cores; fights won {}, lost {}; {} frames, {:.1f} s of game "
        "time in {:.3f} s",
        P::level, P::golda, P::cores, fightsWon, fightsLost, frames, engine::Time::UnscaledTime() - gameTimeAtStart,
        wall.count());
}

}  // namespace content
