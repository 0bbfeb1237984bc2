// The cost of a fight against AngryRobot1: one frame of the settled fight (the robot's loop,
// strikes, blocks, blinks and routines, the player's punches every second), and a frame in
// which a punch also lands on a highlighted body part; each with the heap allocations per frame.
#include <benchmark/benchmark.h>

#include "content/core/ContentStatics.h"
#include "content/scene/GameScene.h"
#include "engine/audio/AudioJournal.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "engine/services/Vibrator.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/GameManager.h"
#include "game/battle/PlayerController.h"
#include "game/core/save/PrefsProgress.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyModule.h"
#include "game/ui/NewMainMenu.h"
#include "tests/support/CountingNew.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// A level-3 fight against AngryRobot1 that neither side can end, settled for 90 s.
struct Fight {
    Fight() {
        content::ResetContentStatics();
        engine::PlayerPrefs::OpenInMemory();
        engine::AudioJournal::maxEvents = 32;
        engine::Input::Install(world);
        content::BuildGameScene(world);
        world.Step(kFrame);
        game::PrefsProgress::level = 3;
        for (int i = 0; i < 180; ++i)
            world.Step(kFrame);
        game::PlayerController::inst->healthMaxStd = 1.0e6f;
        game::EnemyController::inst->PrepareDefault();
        game::NewMainMenu::inst->HideDown();
        game::GSt_prepare::inst->OnPlayButtonPressed();
        for (int i = 0; i < 240; ++i)
            world.Step(kFrame);
        for (int i = 0; i < 90 * 60; ++i)
            Frame(i);
    }
    bool Active() const { return game::GameManager::inst->GetGameState() == game::GameStateType::ACTIVE; }
    void Frame(int i) {
        game::Enemy& robot = *game::EnemyController::inst->enemyCurr;
        if (i % 60 == 0) {
            robot.health = 1.0e6f;
            game::EnemyController::inst->DealDamage(0.1f, false, -1.0f);
            if (engine::LocalVibrator* pulses = engine::Services::GetLocalVibrator()) pulses->Clear();
        }
        world.Step(kFrame);
    }
    engine::World world;
};

void BM_FightFrameAgainstAngryRobot1(benchmark::State& state) {
    Fight fight;
    if (!fight.Active()) {
        state.SkipWithError("the fight did not reach ACTIVE");
        return;
    }
    int i = 0;
    const long before = countingnew::allocations.load();
    for (auto _ : state)
        fight.Frame(i++);
    const long allocated = countingnew::allocations.load() - before;
    const double frames = static_cast<double>(state.iterations() ? state.iterations() : 1);
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / frames;
}
BENCHMARK(BM_FightFrameAgainstAngryRobot1)->Unit(benchmark::kMicrosecond);

void BM_FrameWithAPunchOnAHighlightedPart(benchmark::State& state) {
    Fight fight;
    game::Enemy& robot = *game::EnemyController::inst->enemyCurr;
    game::EnemyModule& head = *robot.bodyParts[2];
    const auto punchAndStep = [&] {
        robot.health = 1.0e6f;
        head.health(head.maxHealth);
        head.Highlight(1.0f);
        game::EnemyController::inst->DealDamage(0.01f, false, -1.0f);
        head.UnHighlight();
        fight.world.Step(kFrame);
        // The stand-in vibrator records every pulse; read off, its record stops growing.
        if (engine::LocalVibrator* pulses = engine::Services::GetLocalVibrator()) pulses->Clear();
    };
    for (int i = 0; i < 120; ++i)
        punchAndStep();  // the hit effects take their storage on their first bursts
    const long before = countingnew::allocations.load();
    for (auto _ : state)
        punchAndStep();
    const long allocated = countingnew::allocations.load() - before;
    const double frames = static_cast<double>(state.iterations() ? state.iterations() : 1);
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / frames;
}
BENCHMARK(BM_FrameWithAPunchOnAHighlightedPart)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
