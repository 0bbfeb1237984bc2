// The VIP check the planets and league screens make every 10 s on a running subscription with
// nothing due (the common case), against the tenth of a 60 Hz frame it must stay under; and a
// whole reward fly-in after the first, with its heap allocations (none once one has run).
#include <benchmark/benchmark.h>

#include "content/scene/GameScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "engine/services/Vibrator.h"
#include "engine/time/DateTime.h"
#include "game/GameStatics.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/services/IncomeVIP.h"
#include "game/services/VipPack.h"
#include "tests/support/CountingNew.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;
using engine::DateTime;
using P = game::PlayerPrefsController;

// The menu of level 6 with a month's subscription running since day 0, paid up to day 3.
struct Subscribed {
    Subscribed() {
        game::ResetGameStatics();
        engine::PlayerPrefs::OpenInMemory();
        engine::PlayerPrefs::SetInt(P::TUTORIAL_IAP, 1);
        P::SetTimeTicks_byID("tid85", DateTime(2026, 3, 2).TicksText());
        P::SetTimeTicks_byID("tid86", DateTime(2026, 4, 2).TicksText());
        P::SetTimeTicks_byID("tid87", DateTime(2026, 3, 2).TicksText());
        P::SetTimeTicks_byID("tid88", DateTime(2026, 3, 5).TicksText());
        P::SetIAPsubscriptionIsActive(true, true);
        DateTime::SetNow(DateTime(2026, 3, 5, 12));
        engine::Input::Install(world);
        content::BuildGameScene(world);
        P::level = 6;
        for (int i = 0; i < 240; ++i) world.Step(kFrame);
    }
    engine::World world;
};

void BM_VipCheckWithNothingDue(benchmark::State& state) {
    Subscribed game;
    game::VipPack& vip = *game::VipPack::inst;
    const long before = countingnew::allocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(vip.TryToShowUp(true, false, false));
    state.counters["allocs_per_check"] = static_cast<double>(countingnew::allocations.load() - before) /
                                         static_cast<double>(state.iterations());
    if (vip.flowChecker.currState != game::FlowChecker::FlowState::OFF) state.SkipWithError("a popup opened");
}
BENCHMARK(BM_VipCheckWithNothingDue)->Unit(benchmark::kMicrosecond);

// One weekly reward's fly-in, from its preparation to its last card's leaving, after the first
// two: the cards' tweens and the reward effects take their storage then, and the tween routines'
// frame pool reaches the peak of the coins' and cores' flights overlapping, which their random
// flights set a little differently each time.
// range(0): 1 with the coins, cores and boxes cards, whose goods the game's reward effects fly
// on; 0 with the two cards that fly themselves only.
void BM_FlyInBatch(benchmark::State& state) {
    Subscribed game;
    const bool currencies = state.range(0) == 1;
    game::IncomeVIP& flyIn = *game::IncomeVIP::inst;
    bool done = false;
    int64_t frames = 0;
    const auto batch = [&] {
        // Each batch at the same moment: the patrol's hourly earning is no part of a fly-in.
        DateTime::SetNow(DateTime(2026, 3, 5, 12));
        // The stand-in vibrator's record of pulses, emptied, keeps its room.
        if (engine::LocalVibrator* pulses = engine::Services::GetLocalVibrator()) pulses->Clear();
        done = false;
        flyIn.PREPARE_1([&done] { done = true; }, false);
        if (currencies) flyIn.Prepare_Golda(1000, -1);
        if (currencies) flyIn.Prepare_Cores(40, -1);
        flyIn.Prepare_NoAds();
        flyIn.Prepare_Skin();
        if (currencies) flyIn.Prepare_LootBoxes(0, 4, 0);
        flyIn.Fire(0.0f, false);
        // Five cards of 2.1 s each, and the last one's close a second after it has gone.
        for (int i = 0; i < 720; ++i, ++frames) game.world.Step(kFrame);
    };
    batch();
    batch();
    if (!done) state.SkipWithError("the first batches never completed");
    frames = 0;
    long allocations = 0;
    int64_t batches = 0;
    for (auto _ : state) {
        const long before = countingnew::allocations.load();
        batch();
        allocations += countingnew::allocations.load() - before;
        ++batches;
    }
    if (!done) state.SkipWithError("a batch never completed");
    state.counters["allocs_per_batch"] = static_cast<double>(allocations) / static_cast<double>(batches);
    state.counters["frame_us"] = benchmark::Counter(static_cast<double>(frames) * 1e-6,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FlyInBatch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
