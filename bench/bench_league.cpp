// The league's whole leaderboard recomputed after a match (the points, the player's new place,
// every made-up row renamed, placed and saved, the last redistribution's time stored) against the
// length of one frame; and a frame of the league screen once it has settled in, with the heap
// allocations per frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "content/scene/GameScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/World.h"
#include "engine/time/DateTime.h"
#include "game/GameStatics.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PrefsCurrencies.h"
#include "game/core/save/PrefsProgress.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/meta/PvpLeaderboard.h"
#include "tests/support/CountingNew.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The game scene in its menu with the league open and a week begun.
struct League {
    League() {
        game::ResetGameStatics();
        engine::DateTime::SetNow(engine::DateTime(2026, 1, 7, 12, 0, 0));
        engine::PlayerPrefs::OpenInMemory();
        engine::Input::Install(world);
        content::BuildGameScene(world);
        game::PrefsProgress::level = 5;
        for (int i = 0; i < 120; ++i) world.Step(kFrame);
        game::PrefsCurrencies::planetPoints = game::MyFirebaseRemoteConfig::PVP_feature_unlocked_at_x_medals;
        game::PVPscreenMenu::CheckTournamentState(-1.0f, -1);
    }
    engine::World world;
};

void BM_LeagueRedistributionAfterAMatch(benchmark::State& state) {
    League league;
    engine::Random::InitState(7);
    game::PvpLeaderboard& board = *game::PVPscreenMenu::inst->pvpLeaderboard;
    int64_t matches = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Wins and losses in turn, so the player climbs and the made-up rows overtake.
        benchmark::DoNotOptimize(board.RecalculatePositions(true, matches % 2 ? -0.2f : 0.6f, -1));
        ++matches;
        if (board.pvpPoints > board.minPointsToWin_curr) board.PrepareNewTournament();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["share_of_a_frame"] = seconds / static_cast<double>(matches) / kFrame;
}
BENCHMARK(BM_LeagueRedistributionAfterAMatch)->Unit(benchmark::kMicrosecond);

void BM_LeagueScreenFrame(benchmark::State& state) {
    League league;
    game::PVPscreenMenu& screen = *game::PVPscreenMenu::inst;
    screen.ShowUp();
    // Past the slide-in, the timer's fade and a few rounds of its underscore and countdown.
    for (int i = 0; i < 600; ++i) league.world.Step(kFrame);
    if (screen.flowChecker.currState != game::FlowChecker::FlowState::ON) {
        state.SkipWithError("the league screen did not settle in");
        return;
    }
    int64_t frames = 0;
    const long before = countingnew::allocations.load();
    for (auto _ : state) {
        league.world.Step(kFrame);
        ++frames;
    }
    const long allocated = countingnew::allocations.load() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
}
BENCHMARK(BM_LeagueScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
