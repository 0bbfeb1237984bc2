// The daily missions' and the patrol's costs on the whole scene: a frame of the planets screen
// with the daily-missions button counting down to the next pack and the patrol's button
// counting down its hours, which must allocate nothing; and the day's rollover with all 14
// missions eligible (a new pack dealt, saved and its notification scheduled), on a store in a
// file as the game keeps it, which must cost less than a frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DateTime.h"
#include "game/GameStatics.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/meta/DM_MainButton.h"
#include "game/meta/DailyMissionsController.h"
#include "game/meta/Patrol_MainButton.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "tests/support/CountingNew.h"
#include "tests/support/GameSceneFixture.h"
#include "tests/support/TempDir.h"

namespace {

using P = game::PlayerPrefsController;
using FS = game::FlowChecker::FlowState;

// A level-6 save on the planets screen whose day is done: its one mission taken.
void SaveADoneDay() {
    engine::PlayerPrefs::SetInt(P::LEVEL_KEY, 6);
    engine::PlayerPrefs::SetInt(P::TUTORIAL_IAP, 1);
    engine::PlayerPrefs::SetInt("dm_0i", 4);
    P::SetTimeTicks_byID("dmc_09", engine::DateTime(2026, 3, 2).TicksText());
    engine::PlayerPrefs::SetInt("dm22_8", 3);
    engine::PlayerPrefs::SetInt("dm24_8", 500);
    engine::PlayerPrefs::SetInt("dm23_8", 500);
}

void BM_MenuFrameDailyAndPatrolCountingDown(benchmark::State& state) {
    game::ResetGameStatics();
    engine::PlayerPrefs::OpenInMemory();
    engine::DateTime::SetNow(engine::DateTime(2026, 3, 2, 9, 0, 0));
    SaveADoneDay();
    GameSceneFixture game(0, false, "", false);
    const game::DM_MainButton* daily = game::DM_MainButton::inst.Get();
    const game::Patrol_MainButton* patrol = game::Patrol_MainButton::inst.Get();
    game.scene.StepFrames(6 * 60, GameSceneFixture::kFrame);  // past the remote fetch, the tweens and a few seconds
    if (!daily || !patrol || daily->flowChecker.currState != FS::ON || patrol->flowChecker.currState != FS::ON ||
        !daily->go_darken->ActiveSelf()) {
        state.SkipWithError("the planets screen does not show both buttons counting down");
        return;
    }
    const long before = countingnew::allocations.load();
    for (auto _ : state)
        game.scene.Step(GameSceneFixture::kFrame);
    const long allocated = countingnew::allocations.load() - before;
    const double frames = static_cast<double>(state.iterations() ? state.iterations() : 1);
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / frames;
}
BENCHMARK(BM_MenuFrameDailyAndPatrolCountingDown)->Unit(benchmark::kMicrosecond);

void BM_DayRolloverWithFourteenMissions(benchmark::State& state) {
    game::ResetGameStatics();
    TempDir dir;
    engine::PlayerPrefs::Open(dir.File("prefs.db"));
    engine::DateTime::SetNow(engine::DateTime(2026, 3, 2, 9, 0, 0));
    SaveADoneDay();
    engine::PlayerPrefs::SetInt(P::LEVEL_KEY, 20);
    P::SetPVPcurrState(game::PVPscreenMenuState::ACTIVE, false);
    engine::PlayerPrefs::Save();
    GameSceneFixture game(0, false, dir.File("prefs.db"), false);
    game.scene.StepFrames(3 * 60, GameSceneFixture::kFrame);
    game::DailyMissionsController* dm = game::DailyMissionsController::inst.Get();
    game::MM_Btn_Inventory* inventory = game::MM_Btn_Inventory::inst.Get();
    if (!dm || !dm->missionsInitCheckUpOk || !inventory) {
        state.SkipWithError("the day check did not run");
        return;
    }
    if (inventory->button) inventory->button->interactable = true;
    int eligible = 0;
    for (int i = 0; i < dm->allMissions.Count(); ++i)
        eligible += dm->allMissions[i]->canBeUsed() ? 1 : 0;
    state.counters["eligible"] = eligible;
    double seconds = 0.0;
    for (auto _ : state) {
        engine::DateTime::MoveNow(engine::TimeSpan::FromDays(1));
        const auto start = std::chrono::steady_clock::now();
        dm->CheckTimer();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double n = static_cast<double>(state.iterations() ? state.iterations() : 1);
    state.counters["share_of_a_frame"] = seconds / n * 60.0;
    if (dm->missionsCurr.Count() == 0) state.SkipWithError("no pack was dealt");
}
BENCHMARK(BM_DayRolloverWithFourteenMissions)->Unit(benchmark::kMicrosecond);

}  // namespace
