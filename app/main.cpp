// The game's executable. Without a display it runs headless: it steps the game at 60 frames
// per second of game time as fast as the machine allows and prints what the game logs.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "content/GameScene.h"
#include "engine/scene/World.h"

int main(int argc, char** argv) {
    CLI::App app{"velkaron: arena robot fights (headless)"};
    int frames = 600;
    app.add_option("--frames", frames, "number of frames to run (60 per second of game time)")
        ->check(CLI::NonNegativeNumber);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "%s\n\n%s", e.what(), app.help().c_str());
        return 2;
    }

    engine::World world;
    content::BuildGameScene(world);
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
    std::fprintf(stderr, "velkaron: ran %d frames\n", frames);
    return 0;
}
