// The VIP check the planets and league screens make every 10 s on a running subscription with
// nothing due (the common case), against the tenth of a 60 Hz frame it must stay under; and the
// reward fly-in's frames after its start, with their heap allocations (none once it has started).
#include <benchmark/benchmark.h>

#include "content/GameScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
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
    for (auto _ : state) benchmark::DoNotOptimize(vip.TryToShowUp(true, false, false));
    if (vip.flowChecker.currState != game::FlowChecker::FlowState::OFF) state.SkipWithError("a popup opened");
}
BENCHMARK(BM_VipCheckWithNothingDue)->Unit(benchmark::kMicrosecond);

// range(0): 1 with the coins, cores and boxes cards, whose goods the game's reward effects fly
// on; 0 with the two cards that fly themselves only.
void BM_FlyInFrame(benchmark::State& state) {
    Subscribed game;
    const bool currencies = state.range(0) == 1;
    game::IncomeVIP& flyIn = *game::IncomeVIP::inst;
    int64_t frames = 0;
    long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A weekly reward's five cards; the start is left out of the count.
        flyIn.PREPARE_1(nullptr, false);
        if (currencies) flyIn.Prepare_Golda(1000, -1);
        if (currencies) flyIn.Prepare_Cores(40, -1);
        flyIn.Prepare_NoAds();
        flyIn.Prepare_Skin();
        if (currencies) flyIn.Prepare_LootBoxes(0, 4, 0);
        flyIn.Fire(0.0f, false);
        for (int i = 0; i < 3; ++i) game.world.Step(kFrame);
        state.ResumeTiming();
        const long before = countingnew::allocations.load();
        // The whole batch: five cards of 2.1 s each.
        for (int i = 0; i < 660; ++i) game.world.Step(kFrame);
        allocations += countingnew::allocations.load() - before;
        frames += 660;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_FlyInFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
