// A frame of the shop shown from its tab (every tile's shine running, the combo's countdown
// refreshing each second, the tab's badge asking for the cooldown every frame) against a frame
// of the main menu it opens over (the planet map at level 5), with the heap allocations per
// frame of each.
#include <benchmark/benchmark.h>

#include "content/scene/GameScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "game/GameStatics.h"
#include "game/core/save/PrefsProgress.h"
#include "game/core/save/PrefsTutorials.h"
#include "game/services/IAP_Controller.h"
#include "game/services/OfferCooldownTimer.h"
#include "game/ui/MM_Btn_IAP.h"
#include "game/ui/NewMainMenu.h"
#include "tests/support/CountingNew.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

struct Menu {
    Menu() {
        game::ResetGameStatics();
        engine::PlayerPrefs::OpenInMemory();
        engine::PlayerPrefs::SetInt(game::PrefsTutorials::TUTORIAL_IAP, 1);
        engine::Input::Install(world);
        content::BuildGameScene(world);
        game::PrefsProgress::level = 5;
        for (int i = 0; i < 240; ++i) world.Step(kFrame);
    }
    engine::World world;
};

void Frames(benchmark::State& state, engine::World& world) {
    int64_t frames = 0;
    const long before = countingnew::allocations.load();
    for (auto _ : state) {
        world.Step(kFrame);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(countingnew::allocations.load() - before) / static_cast<double>(frames);
}

void BM_MenuFrame(benchmark::State& state) {
    Menu menu;
    Frames(state, menu.world);
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

void BM_ShopFrame(benchmark::State& state) {
    Menu menu;
    game::IAP_Controller& shop = *game::IAP_Controller::inst;
    shop.comboCoolDownTimer->StartDelay(false);
    // As the player opens it: the tab takes the planet map down.
    game::NewMainMenu::inst->OnMMbtnClicked(game::MM_Btn_IAP::inst.Get());
    for (int i = 0; i < 120; ++i) menu.world.Step(kFrame);
    if (shop.flowChecker.currState != game::FlowChecker::FlowState::ON) state.SkipWithError("the shop did not open");
    Frames(state, menu.world);
}
BENCHMARK(BM_ShopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
