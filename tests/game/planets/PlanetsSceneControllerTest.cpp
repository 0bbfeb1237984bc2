// The planet carousel: the planet it opens on, its turns, the unlock questions, the weaken
// sights, and the input area's taps and swipes.
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TweenController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/MissionPointersClock.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetSwipe.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "support/TestEnemy.h"
#include "support/TestScene.h"

namespace {

using game::PlanetType;
using game::PlayerPrefsController;
using FS = game::FlowChecker::FlowState;

// Three planets in a ring, EARTH - MOON - ALIEN_1 - back to EARTH; EARTH unlocked.
struct CarouselFixture {
    // Builds by hand the few objects the carousel needs instead of the whole game scene. The inst
    // pointers are set here too, and the map's Init comes last, when the planets, their pointers
    // and their neighbours are all in place.
    CarouselFixture() {
        engine::PlayerPrefs::OpenInMemory();
        PlayerPrefsController::Init();
        // Set after Init and straight on the static, so the level does not go through the store.
        PlayerPrefsController::level = 3;
        scene.Add<game::TweenController>("tweens").Init();
        auto& director = scene.Add<game::EnemyController>("director");
        game::EnemyController::inst = &director;
        for (int i = 0; i < 4; ++i) {
            auto& e = scene.Object("enemy", &director.GetTransform()).AddComponent<TestEnemy>();
            e.id = i;
            director.enemies.emplace_back(&e);
        }
        menu = &scene.Add<game::PlanetsMenu>("menu");
        game::PlanetsMenu::inst = menu;
        map = &scene.Add<game::PlanetsSceneController>("map");
        game::PlanetsSceneController::inst = map;
        map->circleTransform = &scene.Object("ring", &map->GetTransform()).GetTransform();
        const PlanetType types[] = {PlanetType::EARTH, PlanetType::MOON, PlanetType::ALIEN_1};
        for (int i = 0; i < 3; ++i) {
            auto& planet = scene.Object("planet", map->circleTransform.Get()).AddComponent<game::PlanetScene>();
            planet.planetType = types[i];
            // The planets stand 120 degrees apart, so the ring's angle tells which one is in
            // front: 0 for EARTH, 120 for MOON, 240 for ALIEN_1.
            planet.rotatorRotOnThis = {0.0f, 120.0f * static_cast<float>(i), 0.0f};
            scene.Object("model", &planet.GetTransform());
            for (int k = 0; k < 5; ++k)
                planet.list_pointers.Add(&scene.Object("pointer", &planet.GetTransform()).AddComponent<game::MissionPointer>());
            map->planets.emplace_back(&planet);
        }
        // A second loop, because a planet's neighbours must exist before they can be linked.
        // Adding 2 modulo 3 steps one back without going negative: planet 0 gets 1 on its right
        // and 2 on its left.
        for (int i = 0; i < 3; ++i) {
            map->planets[static_cast<size_t>(i)]->rightPlanet = map->planets[static_cast<size_t>((i + 1) % 3)];
            map->planets[static_cast<size_t>(i)]->leftPlanet = map->planets[static_cast<size_t>((i + 2) % 3)];
        }
        map->Init();
    }
    game::PlanetScene& Planet(int i) { return *map->planets[static_cast<size_t>(i)]; }
    void Turn(bool right) {
        map->TogglePlanet(right);
        // Long enough for a turn to end; the flow state is back to ON afterwards, and only then is
        // another turn taken.
        scene.StepSeconds(0.4f);
    }

    TestScene scene{9};
    game::PlanetsMenu* menu = nullptr;
    game::PlanetsSceneController* map = nullptr;
};

TEST(PlanetsSceneController, ALockedPlanetInFrontIsNeverTheOneToReopenOn) {
    CarouselFixture f;
    f.map->ShowPlanets(true);
    ASSERT_EQ(f.map->currPlanet.Get(), &f.Planet(0));
    f.Turn(true);  // MOON, locked
    EXPECT_EQ(f.map->currPlanet.Get(), &f.Planet(1));
    EXPECT_EQ(f.map->flowChecker.currState, FS::ON);
    // The front planet and the saved one differ here: MOON is in view, while the store and
    // currUnlockedPlanet keep EARTH, which is what the next ShowPlanets opens on.
    EXPECT_EQ(PlayerPrefsController::GetPlanetTypeSelected(), PlanetType::EARTH);
    EXPECT_EQ(f.map->currUnlockedPlanet.Get(), &f.Planet(0));
    f.map->HidePlanets();
    f.map->ShowPlanets(true);
    EXPECT_EQ(f.map->currPlanet.Get(), &f.Planet(0));

    // An unlocked planet in front is saved; a turn asked for while turning is ignored.
    f.Planet(2).unlocked = true;
    f.map->TogglePlanet(false);  // to ALIEN_1, the left neighbour
    // Were this second call taken as well, the ring would go on to MOON, the left neighbour of
    // ALIEN_1, and the check on planet 2 would fail.
    f.map->TogglePlanet(false);
    f.scene.StepSeconds(0.4f);
    EXPECT_EQ(f.map->currPlanet.Get(), &f.Planet(2));
    EXPECT_EQ(PlayerPrefsController::GetPlanetTypeSelected(), PlanetType::ALIEN_1);
    // The expected 240 degrees go through SimplifyEulerAxis so that both sides are written in the
    // same angle range.
    EXPECT_NEAR(game::Tween::GetRotation(*f.map->circleTransform).y, game::Tween::SimplifyEulerAxis(240.0f), 1e-3f);
}

TEST(PlanetsSceneController, AnswersTheUnlockQuestions) {
    CarouselFixture f;
    f.map->ShowPlanets(true);
    // One medal short and then the exact cost: the price itself is enough, no medal more is
    // needed.
    PlayerPrefsController::planetPoints = f.Planet(1).costPlanetPointsToUnlock - 1;
    EXPECT_FALSE(f.map->CanUnlockNewPlanet());
    PlayerPrefsController::planetPoints = f.Planet(1).costPlanetPointsToUnlock;
    EXPECT_TRUE(f.map->CanUnlockNewPlanet());

    EXPECT_FALSE(f.map->IsCurrPlanetComplete());  // EARTH, nothing after it unlocked
    // Set on the planet object alone. IsCurrPlanetComplete asks for some later unlocked planet,
    // not for the direct neighbour.
    f.Planet(2).unlocked = true;                   // a later planet, with MOON still locked
    EXPECT_TRUE(f.map->IsCurrPlanetComplete());
    EXPECT_TRUE(f.map->CheckIfPlanetUnlocked(PlanetType::ALIEN_1));
    EXPECT_FALSE(f.map->CheckIfPlanetUnlocked(PlanetType::ALIEN_3));  // no such planet
}

TEST(PlanetsSceneController, WeakenSightsNeedAPointerThatQualifies) {
    CarouselFixture f;
    // One sight for each of a planet's five pointers, matched by index: sight 1 belongs to pointer
    // 1.
    for (int i = 0; i < 5; ++i)
        f.map->pes_weakenSights.emplace_back(&f.scene.Object("sight").AddComponent<engine::ParticleSystem>());
    // The constructor's Init ran while the list of sights was still empty, so the map is set up
    // once more with them.
    f.map->Init();
    f.map->ShowPlanets(true);
    f.scene.StepSeconds(2.0f);  // the first pack turns in: levels 1 and 2
    EXPECT_FALSE(f.map->IsCurrPlanetMPointerCanBeWeaken(0));  // level 1
    EXPECT_TRUE(f.map->IsCurrPlanetMPointerCanBeWeaken(1));
    // The result tells whether anything was switched: true here, then false for the same request
    // repeated, and likewise for switching off.
    EXPECT_TRUE(f.map->ToggleWeakenSights(true));
    EXPECT_TRUE(f.map->pes_weakenSights[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(f.map->pes_weakenSights[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(f.map->ToggleWeakenSights(true));  // already on
    EXPECT_TRUE(f.map->ToggleWeakenSights(false));
    EXPECT_FALSE(f.map->ToggleWeakenSights(false));
    // The sights are off at this point, so the false below comes from having no pointer that
    // qualifies: pointer 0 is level 1 and pointer 1 is now weakened.
    f.Planet(0).list_pointers[1]->missionDescription.isWeaken = true;
    EXPECT_FALSE(f.map->ToggleWeakenSights(true));  // nobody left to weaken
}

// The input area over the whole 1080x1920 screen, seen by an interface camera with x = 0 in
// the screen's middle; the arrows' tap areas at the sides.
struct SwipeFixture : CarouselFixture {
    // The carousel from the base class is complete before this runs. The camera is handed over
    // before the swipe area's Init, and the menu and the swipe area are put to ON directly,
    // without playing their opening.
    SwipeFixture() {
        auto& camera = scene.Object("guiCamera").AddComponent<engine::Camera>();
        camera.orthographic = true;
        engine::GameObject& area = scene.Object("swipe");
        swipe = &area.AddComponent<game::PlanetSwipe>();
        swipe->guiCamera = &camera;
        swipe->Init();
        menu->flowChecker.currState = FS::ON;
        map->ShowPlanets(true);
        swipe->flowChecker.currState = FS::ON;
    }
    void Gesture(float fromX, float toX) {
        // Touch down and up come at the same height with no frame between them, so only the two x
        // positions tell the gestures apart. The wait then lets a turn finish.
        swipe->OnTouchDown({fromX, 900.0f});
        swipe->OnTouchUp({toX, 900.0f});
        scene.StepSeconds(0.4f);
    }
    game::PlanetSwipe* swipe = nullptr;
};

TEST(PlanetSwipe, ASwipeAcrossTheMiddleTurnsTheCarouselAndATapOffTheArrowsDoesNot) {
    struct Case {
        float from, to;
        int front;  // the planet in front afterwards
        const char* why;
    };
    // The middle is x = 540. Going from 440 to 640 crosses it to the right and brings planet 2,
    // EARTH's left neighbour; 300 to 301 stays on one side and leaves planet 0 in front.
    const Case cases[] = {
        {440.0f, 640.0f, 2, "across the middle, to the right: the left neighbour"},
        {640.0f, 440.0f, 1, "across the middle, to the left: the right neighbour"},
        {300.0f, 301.0f, 0, "a tap off both arrows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new fixture for each row, so each gesture starts with EARTH in front and no turn
        // carries over.
        SwipeFixture f;
        f.Gesture(c.from, c.to);
        EXPECT_EQ(f.map->currPlanet.Get(), &f.Planet(c.front));
    }
}

}  // namespace
