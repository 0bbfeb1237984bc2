// The cost of the save store's common paths: a setter that saves at once (AddGolda and its
// kind) on a file store, and Init on a store that holds a long game's keys.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/save/PlayerPrefsController.h"

namespace {
std::string FreshFolder() {
    char pattern[] = "/tmp/velkaron-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : "/tmp";
}

void BM_SetterWithSave(benchmark::State& state) {
    const std::string dir = FreshFolder();
    engine::PlayerPrefs::Open(dir + "/prefs.db");
    game::PlayerPrefsController::Init();
    for (auto _ : state)
        game::PlayerPrefsController::AddGolda(1, false, false);
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SetterWithSave)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A long game: a few thousand item, mission and league keys besides the cached ones.
void BM_InitOnFullStore(benchmark::State& state) {
    const std::string dir = FreshFolder();
    const std::string file = dir + "/prefs.db";
    {
        engine::PlayerPrefs::Open(file);
        for (int i = 0; i < 3000; ++i) {
            engine::PlayerPrefs::SetInt(game::PlayerPrefsController::Key("44p5ng_", i, 1), i);
            engine::PlayerPrefs::SetString(game::PlayerPrefsController::Key("m_7939_", i % 5, i),
                                           "2.17.9.1.6.225.12");
        }
        game::PlayerPrefsController::Init();
        engine::PlayerPrefs::Save();
        engine::PlayerPrefs::Close();
    }
    for (auto _ : state) {
        engine::PlayerPrefs::Open(file);
        game::PlayerPrefsController::inited = false;
        game::PlayerPrefsController::Init();
        benchmark::DoNotOptimize(game::PlayerPrefsController::level);
        engine::PlayerPrefs::Close();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_InitOnFullStore)->Unit(benchmark::kMillisecond);
}  // namespace
