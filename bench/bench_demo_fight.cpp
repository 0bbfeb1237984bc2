// The demo session's first fight, as `make run` plays it: the whole scene on a fresh store,
// driven by the shipped input script from the Play press to the win, lesson included. Each
// iteration is one whole fight; the scene is built and the menu stepped outside the timing.
// Counters: us_per_frame (CPU time per simulated frame), x_realtime (simulated game time per
// second of CPU time), frames (per fight), allocs_per_fight and allocating_frames (per fight:
// the frames that allocate at all). A fresh scene takes its storage as each kind of moment
// first comes (the arrival, the first hit's effects, the knocked-off arm, the state changes);
// the frames between allocate nothing.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

#include "content/core/ContentStatics.h"
#include "engine/audio/AudioJournal.h"
#include "engine/services/Services.h"
#include "engine/services/Vibrator.h"
#include "tests/support/CountingNew.h"
#include "tests/support/ScriptedGame.h"

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

constexpr double kPlayPressed = 0.5;  // the script's first touch
constexpr double kGiveUpAfter = 60.0;

void BM_DemoFirstFight(benchmark::State& state) {
    long frames = 0;
    long allocations = 0;
    long allocatingFrames = 0;
    double cpu = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        content::ResetContentStatics();
        engine::AudioJournal::Clear();
        if (engine::LocalVibrator* vibrator = engine::Services::GetLocalVibrator()) vibrator->Clear();
        auto game = std::make_unique<ScriptedGame>(ScriptedGame::Demo("first-fight.txt"));
        if (!game->bound) {
            state.SkipWithError(game->error.c_str());
            return;
        }
        while (game->Now() < kPlayPressed - 1e-6)
            game->Step();
        long fightFrames = 0;
        state.ResumeTiming();
        const double cpuStart = CpuSeconds();

        while (game->State() != game::GameStateType::LEVEL_COMPLETE && game->Now() < kGiveUpAfter) {
            const long before = countingnew::allocations.load();
            game->Step();
            ++fightFrames;
            const long allocated = countingnew::allocations.load() - before;
            allocations += allocated;
            if (allocated > 0) ++allocatingFrames;
        }

        cpu += CpuSeconds() - cpuStart;
        state.PauseTiming();
        const bool won = game->State() == game::GameStateType::LEVEL_COMPLETE;
        game.reset();
        state.ResumeTiming();
        if (!won) {
            state.SkipWithError("the scripted fight was not won");
            return;
        }
        frames += fightFrames;
    }
    const double iterations = static_cast<double>(state.iterations() ? state.iterations() : 1);
    const double all = static_cast<double>(frames ? frames : 1);
    state.counters["frames"] = static_cast<double>(frames) / iterations;
    state.counters["us_per_frame"] = cpu / all * 1e6;
    state.counters["x_realtime"] = cpu > 0.0 ? all / 60.0 / cpu : 0.0;
    state.counters["allocs_per_fight"] = static_cast<double>(allocations) / iterations;
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames) / iterations;
}
BENCHMARK(BM_DemoFirstFight)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
