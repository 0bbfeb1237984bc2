/*
 * Drives the frame loop around a World. The draw hook installed here paints the scene and the UI,
 * so a normal frame runs events, pause, time step, Step, screenshots, then Present. The sign of
 * the frame count picks between measured and fixed time steps. The drawers, the atlas and the
 * frame counters are locals of one call, and the hook that refers to them is cleared before that
 * call returns.
 */
#include "engine/window/WindowRunner.h"

#include <SDL2/SDL.h>

#include <ctime>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/window/GameWindow.h"
#include "engine/window/SceneDrawer.h"
#include "engine/window/Screenshot.h"
#include "engine/window/SpriteAtlas.h"
#include "engine/window/UiDrawer.h"

namespace engine {

namespace {

std::string TimestampedName(const std::string& folder) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // The stamp only resolves to a second; the tick count modulo 1000 tells apart shots within it,
    // so 12345 ticks add 345 and 2007 add a bare 7.
    return fmt::format("{}/screenshot-{}-{}.png", folder, stamp, SDL_GetTicks() % 1000);
}

}  // namespace

bool RunWindowed(World& world, GameWindow& window, const WindowRunOptions& options) {
    SceneDrawer scene;
    UiDrawer ui(options.fontFiles);
    // The art is read and packed once, before the first frame; a sprite of the scene that has
    // no picture is said now rather than when it first shows.
    SpriteAtlas atlas;
    // An empty folder, a load that yields no picture or a failed upload each leave both drawers
    // without an atlas.
    if (!options.artFolder.empty() && atlas.Load(options.artFolder) > 0 && atlas.Upload()) {
        ui.UseAtlas(&atlas);
        scene.UseAtlas(&atlas);
        std::vector<Image*> images;
        world.FindObjectsOfType(images, true);
        for (const Image* image : images)
            atlas.Find(image->sprite);
        std::vector<SpriteRenderer*> sprites;
        world.FindObjectsOfType(sprites, true);
        for (const SpriteRenderer* sprite : sprites)
            atlas.Find(sprite->sprite);
    }
    Screenshot shot;
    world.drawPhase = [&] {
        if (scene.Draw(window.View())) ui.DrawWorldCanvases(scene);
        ui.Draw(window.View());
    };
    const bool wallClock = options.frames < 0;
    bool paused = false;
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    bool ok = true;
    int startUpFrames = 0;
    if (options.frames == 0 && !options.screenshotFile.empty()) {
        // No frame to run: the picture is the scene as it was built.
        window.PumpEvents();
        world.drawPhase();
        ok = shot.Save(options.screenshotFile, window.Width(), window.Height());
        window.Present();
    }
    for (int frame = 0; wallClock || frame < options.frames; ++frame) {
        if (!window.PumpEvents()) break;
        if (window.TakePauseToggle()) {
            paused = !paused;
            world.SetApplicationPause(paused);
            Log::Info(paused ? "window: application paused" : "window: application resumed");
        }
        if (paused && wallClock) {
            // A paused application runs no frames, as on a device; the picture stays.
            world.drawPhase();
            window.Present();
            // Restarting the clock keeps the paused time out of the first delta after resuming.
            // Fixed-step runs never get here: they go on stepping while paused.
            last = SDL_GetPerformanceCounter();
            continue;
        }
        float delta = options.fixedStep;
        if (wallClock) {
            const Uint64 now = SDL_GetPerformanceCounter();
            delta = static_cast<float>(static_cast<double>(now - last) / ticksPerSecond);
            last = now;
        }
        if (options.beforeStep) options.beforeStep();
        // Asked once and reused after the step, so a start-up that ends inside Step still leaves
        // this frame uncounted.
        const bool startingUp = !wallClock && options.startingUp && options.startingUp();
        if (startingUp && options.waiting && options.waiting()) ++startUpFrames;
        world.Step(delta);
        if (window.TakeScreenshotRequest()) {
            const std::string file = TimestampedName(options.screenshotFolder);
            if (shot.Save(file, window.Width(), window.Height()))
                Log::Info("window: screenshot saved to " + file);
        }
        // With frames = 3 the last counted frame has index 2, as 2 + 1 == 3; during start-up it is
        // the third frame that found `waiting` true.
        const bool lastFrame =
            !wallClock && (startingUp ? startUpFrames == options.frames : frame + 1 == options.frames);
        // Saved before Present, while the picture just drawn is still the pending one. Closing the
        // window earlier skips this and leaves ok true.
        if (lastFrame && !options.screenshotFile.empty())
            ok = shot.Save(options.screenshotFile, window.Width(), window.Height());
        window.Present();
        if (startingUp) {
            if (lastFrame) break;
            // Cancels the loop's increment: frame 0 drops to -1 and returns to 0, so start-up uses
            // up none of the count.
            --frame;
        }
    }
    // The hook captures locals by reference, so a world that stepped after this return would
    // otherwise draw through dead objects.
    world.drawPhase = nullptr;
    return ok;
}

}  // namespace engine
