// The cost of starting the game: building the scene and running its start-up and first frame
// up to PREPARE on a fresh in-memory store; the cost of one frame of the menu in PREPARE; and
// the first show of the planet map after such a start-up.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "content/GameScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "game/GameStatics.h"
#include "game/battle/GameManager.h"
#include "game/battle/GameState.h"
#include "game/planets/PlanetsSceneController.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// VELKARON_BENCH_STARTUPS fixes the number of start-ups (one round), so that an instruction
// count divides by a known figure.
void StartupsFromEnvironment(benchmark::internal::Benchmark* b) {
    if (const char* n = std::getenv("VELKARON_BENCH_STARTUPS")) b->Iterations(std::atoi(n));
}

// What a new process would start from.
void FreshRun() {
    game::ResetGameStatics();
    engine::PlayerPrefs::OpenInMemory();
}

void BM_StartupToPrepare(benchmark::State& state) {
    for (auto _ : state) {
        FreshRun();
        auto world = std::make_unique<engine::World>();
        engine::Input::Install(*world);
        content::BuildGameScene(*world);
        world->Step(kFrame);
        if (game::GameManager::inst->GetGameState() != game::GameStateType::PREPARE) {
            state.SkipWithError("the first frame did not reach PREPARE");
            break;
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToPrepare)->Unit(benchmark::kMicrosecond)->Apply(StartupsFromEnvironment);

void BM_FrameInPrepare(benchmark::State& state) {
    FreshRun();
    engine::World world;
    engine::Input::Install(world);
    content::BuildGameScene(world);
    for (int i = 0; i < 120; ++i)
        world.Step(kFrame);  // past the remote fetch and the menu's tweens
    for (auto _ : state)
        world.Step(kFrame);
}
BENCHMARK(BM_FrameInPrepare)->Unit(benchmark::kMicrosecond);

// The map's first show: the front planet's first pack, and whatever of the map start-up left
// to be built.
void BM_FirstPlanetsMapShow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        FreshRun();
        auto world = std::make_unique<engine::World>();
        engine::Input::Install(*world);
        content::BuildGameScene(*world);
        world->Step(kFrame);
        game::PlanetsSceneController* map = game::PlanetsSceneController::inst.Get();
        if (!map) {
            state.SkipWithError("the scene has no planet map");
            break;
        }
        state.ResumeTiming();
        map->ShowPlanets(true);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPlanetsMapShow)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
