#pragma once
// The whole game scene opened on the planet map at a chosen player level, on a store in memory,
// stepped at 60 frames per second until the map takes taps.
#include <functional>

#include "content/run/HeadlessRun.h"
#include "content/scene/GameScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/services/Services.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "support/PromotionsSeen.h"
#include "support/TestScene.h"

struct PlanetMapFixture {
    // `save` writes into the store before the game reads it; without freshStore the run starts
    // on the store the last one left, as after a restart.
    explicit PlanetMapFixture(int level, const std::function<void()>& save = nullptr, bool freshStore = true) {
        engine::Random::ResetStatics();
        if (freshStore) engine::PlayerPrefs::OpenInMemory();
        if (save) save();
        engine::PlayerPrefs::SetInt(game::PlayerPrefsController::LEVEL_KEY, level);
        engine::PlayerPrefs::SetInt(game::PlayerPrefsController::TUTORIAL_IAP, 1);
        // Rated already, so that the rating's popup covers no map a test taps.
        engine::PlayerPrefs::SetInt(game::PlayerPrefsController::RATE_US_OK, 1);
        MarkPromotionsSeen();
        engine::Input::Install(scene.world);
        content::BuildGameScene(scene.world);
        menu = game::PlanetsMenu::inst.Get();
        map = game::PlanetsSceneController::inst.Get();
        for (int i = 0; i < 60 * 6 && !Ready(); ++i)
            Step(1);
    }
    bool Ready() { return menu->CanClick() && map->currPlanet && !Planet().NewMissionsRotationActive(); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            run.StepFrame(scene.world);
    }
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    game::PlanetScene& Planet() { return *map->currPlanet; }
    game::MissionPointer& Pointer(int i) { return *Planet().list_pointers[i]; }
    game::MissionDescription& Mission(int i) { return Pointer(i).missionDescription; }
    // The first pointer with an open mission at or after `from`; -1 when none.
    int OpenPointer(int from = 0) {
        for (int i = from; i < 5; ++i)
            if (Pointer(i).state == game::MissionPointerState::HAS_MISSION) return i;
        return -1;
    }
    static engine::LocalAdvertService& Adverts() { return *engine::Services::GetLocalAdverts(); }

    TestScene scene;
    content::HeadlessRun run;
    game::PlanetsMenu* menu = nullptr;
    game::PlanetsSceneController* map = nullptr;
};
