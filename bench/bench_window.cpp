// The cost of drawing one frame in the window: the fight's scene and UI, with a burst of
// particles on top, drawn and finished by the OpenGL renderer (Mesa's software one where there
// is no GPU), in a window of the given size showing the game's 1080x1920 screen. The game is
// stepped and the art atlas built outside the timing, so only the drawing counts. Needs a
// display; `make bench` gives it a virtual one when there is none.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cstdlib>
#include <string>

#include "content/core/ContentStatics.h"
#include "content/inventory/EquipmentContent.h"
#include "content/scene/GameScene.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/window/GameWindow.h"
#include "engine/window/SceneDrawer.h"
#include "engine/window/SpriteAtlas.h"
#include "engine/window/UiDrawer.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// VELKARON_BENCH_FRAMES fixes the number of measured frames, so that an instruction count
// divides by a known figure.
void FramesFromEnvironment(benchmark::internal::Benchmark* b) {
    if (const char* frames = std::getenv("VELKARON_BENCH_FRAMES")) b->Iterations(std::atoi(frames));
}

// One drawn frame, finished (the software renderer's work is done by now, not at the next
// swap); apart so that callgrind can count it alone
// (valgrind --tool=callgrind --toggle-collect='*DrawMeasuredFrame*').
[[gnu::noinline]] void DrawMeasuredFrame(engine::SceneDrawer& scene, engine::UiDrawer& ui,
                                         const engine::GameWindow& window) {
    if (scene.Draw(window.View())) ui.DrawWorldCanvases(scene);
    ui.Draw(window.View());
    glFinish();
}

void BM_DrawFightFrame(benchmark::State& state) {
    engine::Screen::SetResolution(1080, 1920);
    engine::GameWindow window;
    std::string error;
    if (!window.Open("bench", static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false,
                     error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    content::ResetContentStatics();
    engine::PlayerPrefs::OpenInMemory();
    std::string catalogueError;
    content::LoadEquipmentCatalogue("", catalogueError);
    engine::World world;
    engine::Input::Install(world);
    content::BuildGameScene(world);
    engine::Input::InjectTap({540.0f, 300.0f}, 1.0);  // Play
    for (int i = 0; i < 300; ++i)
        world.Step(kFrame);
    auto& sparks = world.CreateObject("Sparks").AddComponent<engine::ParticleSystem>();
    sparks.GetGameObject().GetTransform().SetPosition({0.0f, 1.0f, -1.0f});
    sparks.main.startSpeed = 0.5f;
    sparks.main.startSize = 0.05f;
    sparks.Emit(300);

    engine::SceneDrawer scene;
    engine::UiDrawer ui({VELKARON_FONT_FILE, VELKARON_CJK_FONT_FILE});
    engine::SpriteAtlas atlas;
    atlas.Load(VELKARON_ART_DIR);
    atlas.Upload();
    ui.UseAtlas(&atlas);
    scene.UseAtlas(&atlas);
    for (auto _ : state) {
        DrawMeasuredFrame(scene, ui, window);
        state.PauseTiming();
        window.Present();
        window.PumpEvents();
        state.ResumeTiming();
    }
    state.counters["particles"] = sparks.ParticleCount();
}
BENCHMARK(BM_DrawFightFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->ArgNames({"w", "h"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(FramesFromEnvironment);
}  // namespace
