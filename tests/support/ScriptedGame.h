#pragma once
// The whole game scene on a fresh in-memory store, played by an input script through the
// program's own headless runner: the same random sequence as a fresh start of the program, the
// same 1/60 s frames, the same touches on the same frames. The demo sessions live in
// VELKARON_DEMO_DIR.
#include <string>

#include "content/run/HeadlessRun.h"
#include "content/scene/GameScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/battle/GameManager.h"
#include "support/TestScene.h"

struct ScriptedGame {
    static std::string Demo(const std::string& name) { return std::string(VELKARON_DEMO_DIR) + "/" + name; }

    explicit ScriptedGame(const std::string& scriptPath) {
        engine::Random::ResetStatics();  // the program's start-up sequence, not the tests' seed
        engine::PlayerPrefs::OpenInMemory();
        engine::Input::Install(scene.world);
        content::BuildGameScene(scene.world);
        bound = run.LoadScript(scriptPath, error) && run.BindScene(scene.world, error);
    }

    void Step() { run.StepFrame(scene.world); }
    double Now() const { return engine::Time::UnscaledTime(); }
    game::GameStateType State() const { return game::GameManager::inst->GetGameState(); }

    TestScene scene;
    content::HeadlessRun run;
    std::string error;
    bool bound = false;
};
