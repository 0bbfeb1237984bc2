// Opening ten ultra boxes at once with the open-all path (rolls, guarantee, piles, grid
// layout), against making the same number of items and cards directly; a frame of the
// loot-box screen while the boxes hop, with the heap allocations per frame; and the screen's
// show with its frame, the first (which builds the reveal) against a later one.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/core/ContentStatics.h"
#include "content/scene/GameScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/World.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/save/PrefsProgress.h"
#include "game/inventory/UpgradeCardsController.h"
#include "game/lootboxes/LootBoxSM_buyUltra.h"
#include "game/lootboxes/LootBoxSubMenu.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/lootboxes/LootGuaranteeItem.h"
#include "game/lootboxes/UnitedLoot_EquipItem.h"
#include "game/lootboxes/UnitedLoot_UpCard.h"
#include "tests/support/CountingNew.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

struct Screen {
    Screen() {
        content::ResetContentStatics();
        engine::PlayerPrefs::OpenInMemory();
        engine::Input::Install(world);
        content::BuildGameScene(world);
        game::PrefsProgress::level = 5;
        for (int i = 0; i < 120; ++i) world.Step(kFrame);
    }
    engine::World world;
};

// The screen as its first show leaves it, so that what follows times openings alone.
struct ShownScreen : Screen {
    ShownScreen() { game::LootBoxesMenuController::inst->lootReveal.Ensure(); }
};

// state.range(0): 1 lets the guarantee fire once per ten boxes (it makes a new preview item),
// 0 keeps its countdown far away, leaving only the opening's own work.
void BM_OpenTenUltraBoxesAtOnce(benchmark::State& state) {
    ShownScreen screen;
    engine::Random::InitState(1);
    game::LootBoxSM_buyUltra& shop = *game::LootBoxSM_buyUltra::inst;
    if (state.range(0) == 0) {
        engine::PlayerPrefs::SetInt("sid_43622_2", 1000000);
        shop.lootGuaranteeItem->CheckAndPrepareGuarantee();
    }
    game::EquipTypePoolsController& pools = *game::EquipTypePoolsController::inst;
    game::UpgradeCardsController& cards = *game::UpgradeCardsController::inst;
    long opening = 0, direct = 0, items = 0, cardsGranted = 0, records = 0;
    int64_t openings = 0;
    for (auto _ : state) {
        shop.AddLootBoxes(10, false);
        const int recordsBefore = game::LootBoxSubMenu::UnitedLootRecordsMade();
        const long before = countingnew::allocations.load();
        shop.PrepareLoot(true);
        opening += countingnew::allocations.load() - before;
        records += game::LootBoxSubMenu::UnitedLootRecordsMade() - recordsBefore;
        state.PauseTiming();
        int n = 0, c = 0;
        for (int i = 0; i < game::LootBoxSubMenu::unitedLootList_equip_active.Count(); ++i)
            n += game::LootBoxSubMenu::unitedLootList_equip_active[i]->quantity;
        for (int i = 0; i < game::LootBoxSubMenu::unitedLootList_upCards_active.Count(); ++i)
            c += game::LootBoxSubMenu::unitedLootList_upCards_active[i]->quantity;
        items += n;
        cardsGranted += c;
        // The same items and cards made directly, for the share the opening itself adds.
        const long beforeDirect = countingnew::allocations.load();
        for (int i = 0; i < n; ++i) pools.GenerateLoot(nullptr, 2, false);
        for (int i = 0; i < 10 && c > 0; ++i) cards.GenerateLoot(c / 10 + 1);
        direct += countingnew::allocations.load() - beforeDirect;
        ++openings;
        state.ResumeTiming();
    }
    state.counters["items_per_opening"] = static_cast<double>(items) / static_cast<double>(openings);
    state.counters["cards_per_opening"] = static_cast<double>(cardsGranted) / static_cast<double>(openings);
    state.counters["allocs_per_opening"] = static_cast<double>(opening) / static_cast<double>(openings);
    state.counters["allocs_making_items_directly"] = static_cast<double>(direct) / static_cast<double>(openings);
    state.counters["allocs_added_by_opening"] =
        static_cast<double>(opening - direct) / static_cast<double>(openings);
    state.counters["pile_records_made_per_opening"] = static_cast<double>(records) / static_cast<double>(openings);
}
BENCHMARK(BM_OpenTenUltraBoxesAtOnce)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(30);

void BM_LootBoxScreenFrame(benchmark::State& state) {
    Screen screen;
    game::LootBoxesMenuController& menu = *game::LootBoxesMenuController::inst;
    menu.ShowUp();
    for (int i = 0; i < 240; ++i) screen.world.Step(kFrame);
    int64_t frames = 0;
    const long before = countingnew::allocations.load();
    for (auto _ : state) {
        screen.world.Step(kFrame);
        ++frames;
    }
    const long allocated = countingnew::allocations.load() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
}
BENCHMARK(BM_LootBoxScreenFrame)->Unit(benchmark::kMicrosecond);

// state.range(0): 0 times the screen's first show after start-up, 1 a show after it was shown
// and hidden once. Each is the call and the frame that follows it, on a fresh scene.
void BM_LootBoxScreenShow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = std::make_unique<Screen>();
        game::LootBoxesMenuController& menu = *game::LootBoxesMenuController::inst;
        if (state.range(0) == 1) {
            menu.ShowUp();
            for (int i = 0; i < 240 && !menu.CanClick(); ++i) screen->world.Step(kFrame);
            menu.HideDown();
            for (int i = 0; i < 120; ++i) screen->world.Step(kFrame);
        }
        state.ResumeTiming();
        if (!menu.ShowUp()) {
            state.SkipWithError("the screen did not show");
            break;
        }
        screen->world.Step(kFrame);
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LootBoxScreenShow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
