// The cost of one frame of a fight in ACTIVE on the whole scene, with the player robot punching,
// blocking (a blow on the block in its perfect window) and dodging in a loop against the scene's
// enemy, or aiming (a finger held on the attack button and dragged) and firing its minigun between
// its blocks and dodges; and the allocations per frame in steady state, which must stay 0.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iterator>

#include "content/core/ContentStatics.h"
#include "content/run/Autopilot.h"
#include "content/run/EnemyOnDemand.h"
#include "engine/audio/AudioJournal.h"
#include "engine/random/Random.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/services/Vibrator.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/PlayerController.h"
#include "game/core/save/PrefsEnemies.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/herd/SmallEnemiesHerd.h"
#include "game/ui/NewMainMenu.h"
#include "tests/support/CountingNew.h"
#include "tests/support/FightScript.h"
#include "tests/support/GunFightScript.h"

namespace {

// The measured frames go through here, so that an instruction count can take them alone
// (valgrind --tool=callgrind --toggle-collect='*StepMeasuredFrame*').
template <typename Script>
[[gnu::noinline]] void StepMeasuredFrame(Script& script, GameSceneFixture& game) {
    script.Step(game);
}
template <typename Step>
[[gnu::noinline]] void StepMeasuredFrame(Step& step) {
    step();
}

// The autopilot's frame, with both sides kept standing so the fight never ends.
void StepAutopilotFrame(GameSceneFixture& game) {
    if (game::Enemy* enemy = game::EnemyController::inst->enemyCurr.Get()) enemy->health = enemy->getHealthTotal();
    if (game::PlayerController* player = game::PlayerController::inst.Get()) player->health = player->healthMax;
    game.scene.Step(GameSceneFixture::kFrame);
}

[[gnu::noinline]] void StepMeasuredFrame(GameSceneFixture& game) { StepAutopilotFrame(game); }

// VELKARON_BENCH_FRAMES fixes the number of measured frames (one round), so that an
// instruction count divides by a known figure.
void FramesFromEnvironment(benchmark::internal::Benchmark* b) {
    if (const char* frames = std::getenv("VELKARON_BENCH_FRAMES")) b->Iterations(std::atoi(frames));
}

// Settles the scripted fight for `warmUpCycles` loops, then times one frame per iteration.
template <typename Script, typename Enter>
void MeasureFightFrames(benchmark::State& state, int warmUpCycles, Enter enter) {
    content::ResetContentStatics();
    GameSceneFixture game(3);
    game.scene.StepFrames(180, GameSceneFixture::kFrame);  // past the remote fetch and the menu's tweens
    if (!enter(game)) {
        state.SkipWithError("the fight did not reach ACTIVE");
        return;
    }
    Script script;
    for (int i = 0; i < warmUpCycles * Script::kCycleFrames; ++i)
        script.Step(game);  // every kind of routine and effect has run once
    engine::LocalVibrator* vibrator = engine::Services::GetLocalVibrator();
    engine::LocalAnalytics* analytics = engine::Services::GetLocalAnalytics();
    engine::AudioJournal::Clear();
    if (vibrator) vibrator->Clear();
    if (analytics) analytics->ClearMemory();

    const long before = countingnew::allocations.load();
    for (auto _ : state) {
        // The audio journal and the stand-in vibrator and analytics keep what they were asked;
        // emptied once a loop they keep their room.
        if (script.frame % Script::kCycleFrames == 0) {
            engine::AudioJournal::Clear();
            if (vibrator) vibrator->Clear();
            if (analytics) analytics->ClearMemory();
        }
        StepMeasuredFrame(script, game);
    }
    const long allocated = countingnew::allocations.load() - before;
    const double frames = static_cast<double>(state.iterations() ? state.iterations() : 1);
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / frames;
    if (game.State() != game::GameStateType::ACTIVE) state.SkipWithError("the fight left ACTIVE");
}

void BM_FightFrame(benchmark::State& state) {
    MeasureFightFrames<FightScript>(state, 2,
                                    [](GameSceneFixture& game) { return FightScript::EnterFight(game); });
}
BENCHMARK(BM_FightFrame)->Apply(FramesFromEnvironment)->Unit(benchmark::kMicrosecond);

// The argument is the gun's item: the minigun, the plasma gun, the rocket launcher. A minute of
// warm-up: the enemy moves on its own, and by then the shots have hit each body part the aim
// crosses.
void BM_FightFrameAimingAndFiring(benchmark::State& state) {
    const int gunID = static_cast<int>(state.range(0));
    MeasureFightFrames<GunFightScript>(
        state, 10, [gunID](GameSceneFixture& game) { return GunFightScript::EnterFight(game, gunID); });
}
BENCHMARK(BM_FightFrameAimingAndFiring)
    ->Apply(FramesFromEnvironment)
    ->Arg(GunFightScript::kMinigun)
    ->Arg(GunFightScript::kPlasmaGun)
    ->Arg(GunFightScript::kRocketLauncher)
    ->Unit(benchmark::kMicrosecond);

// The autopilot's fight against one opponent, started as the program's --enemy starts it. Both
// sides are kept standing, so the loop times the fight itself and never its end; three minutes of
// warm-up knocks off what the punches knock off.
void MeasureAutopilotFrames(benchmark::State& state, const char* opponent, int level) {
    content::ResetContentStatics();
    GameSceneFixture game(level);
    content::EnemyOnDemand::Attach(game.scene.world, opponent);
    content::Autopilot::Attach(game.scene.world).pressPlay = false;
    if (game.StepUntilState(game::GameStateType::ACTIVE) < 0.0) {
        state.SkipWithError("the fight did not reach ACTIVE");
        return;
    }
    constexpr int kClearFrames = 600;
    for (int i = 0; i < 3 * 60 * 60; ++i)
        StepAutopilotFrame(game);
    engine::LocalVibrator* vibrator = engine::Services::GetLocalVibrator();
    engine::LocalAnalytics* analytics = engine::Services::GetLocalAnalytics();
    if (analytics) analytics->ClearMemory();  // the warm-up's events give their room to the timed run's
    int frame = 0;
    const long before = countingnew::allocations.load();
    for (auto _ : state) {
        if (++frame % kClearFrames == 0) {
            engine::AudioJournal::Clear();
            if (vibrator) vibrator->Clear();
            if (analytics) analytics->ClearMemory();  // a regrown part's knock-off logs again
        }
        StepMeasuredFrame(game);
    }
    const long allocated = countingnew::allocations.load() - before;
    const double frames = static_cast<double>(state.iterations() ? state.iterations() : 1);
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / frames;
    if (game.State() != game::GameStateType::ACTIVE) state.SkipWithError("the fight left ACTIVE");
}

// The argument picks the opponent from kOpponents.
const char* const kOpponents[] = {"AngryRobot1", "AngryDino", "AngryBlackKnight", "AngryTankerRobot",
                                  "AngryAlienGalaxia", "AngryGhost", "AngryGalaxyRobot", "AngryTrooperRobot",
                                  "AngryWorm", "AngryDragonRed", "AngryEyeball", "AngryEyeWizard", "AngryAlienBlink",
                                  "AngryRidodev", "AngryFlyingMonster", "AngryAlienWreck", "AngryGolemFire",
                                  "AngryScorpion", "AngryPlant", "AngryDragonMetal"};

void BM_FightFrameAutopilot(benchmark::State& state) {
    const char* opponent = kOpponents[state.range(0)];
    state.SetLabel(opponent);
    MeasureAutopilotFrames(state, opponent, 3);
}
BENCHMARK(BM_FightFrameAutopilot)
    ->Apply(FramesFromEnvironment)
    ->DenseRange(0, static_cast<int>(std::size(kOpponents)) - 1)
    ->Unit(benchmark::kMicrosecond);

void BM_FightFrameAutopilotLeague(benchmark::State& state) {
    MeasureAutopilotFrames(state, content::EnemyOnDemand::kLeagueRobotName, 3);
}
BENCHMARK(BM_FightFrameAutopilotLeague)->Unit(benchmark::kMicrosecond);

// The same against a boss, whose attacks run on its clips' events, weapons and missiles.
void BM_BossFightFrameAutopilot(benchmark::State& state, const char* boss) {
    MeasureAutopilotFrames(state, boss, 6);
}
BENCHMARK_CAPTURE(BM_BossFightFrameAutopilot, AngryLizardKing, "AngryLizardKing")
    ->Apply(FramesFromEnvironment)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BossFightFrameAutopilot, AngryMechadzilla, "AngryMechadzilla")
    ->Apply(FramesFromEnvironment)
    ->Unit(benchmark::kMicrosecond);

// A herd of 18 members (the HARD size at most) fighting a player who stands still and is kept at
// full health: every member wanders, the gunners and blasters shoot and the jellyfish lunge in
// the herd's windows. Timed after twenty minutes of warm-up: the pooled routine frames of the
// members' attacks and of the blows on the player grow to the most ever running at once, and
// with eighteen attackers that peak takes a while to come round.
void BM_FightFrameHerd(benchmark::State& state) {
    content::ResetContentStatics();
    GameSceneFixture game(3);
    game.scene.StepFrames(180, GameSceneFixture::kFrame);
    game::EnemyController* director = game::EnemyController::inst.Get();
    auto* herd = director && !director->herds.empty()
                     ? dynamic_cast<game::SmallEnemiesHerd*>(director->herds.front().Get())
                     : nullptr;
    if (!herd) {
        state.SkipWithError("the scene has no herd");
        return;
    }
    game::PrefsEnemies::SetEnemy(herd->id, false);
    director->PrepareDefault();
    engine::Random::QueueIntDraws({0, 1, 1, 18});
    for (int i = 0; i < 18; ++i)
        engine::Random::QueueIntDraws({i % 3});
    herd->Prepare(false, 3, game::MissionHardType::HARD, 0, false);
    game::NewMainMenu::inst->HideDown();
    game::GSt_prepare::inst->OnPlayButtonPressed();
    if (game.StepUntilState(game::GameStateType::ACTIVE) < 0.0 || herd->enemiesCurr.Count() != 18) {
        state.SkipWithError("the herd's fight did not reach ACTIVE with 18 members");
        return;
    }
    // Eighteen members make many sounds and blows: the stand-ins' records are emptied often, so
    // their room settles in the warm-up.
    engine::LocalVibrator* vibrator = engine::Services::GetLocalVibrator();
    int frame = 0;
    auto step = [&] {
        if (++frame % 60 == 0) {
            engine::AudioJournal::Clear();
            if (vibrator) vibrator->Clear();
        }
        if (game::PlayerController* player = game::PlayerController::inst.Get()) player->health = player->healthMax;
        game.scene.Step(GameSceneFixture::kFrame);
    };
    for (int i = 0; i < 20 * 60 * 60; ++i)
        step();
    const long before = countingnew::allocations.load();
    for (auto _ : state)
        StepMeasuredFrame(step);
    const long allocated = countingnew::allocations.load() - before;
    const double frames = static_cast<double>(state.iterations() ? state.iterations() : 1);
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / frames;
    if (game.State() != game::GameStateType::ACTIVE) state.SkipWithError("the fight left ACTIVE");
}
BENCHMARK(BM_FightFrameHerd)->Apply(FramesFromEnvironment)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
