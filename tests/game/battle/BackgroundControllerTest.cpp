/*
 * Switches locations in the real game scene and checks what follows: which objects are active, the
 * sky and fog, the water, gravity and the props of single locations. Tests find a location by name
 * through the fixture and switch with Go, which sets the location and then prepares it. Sky and
 * fog change at once only with the immediate flag, while gravity changes without it too. Render
 * settings and gravity are read through static calls, so the checks compare them with the
 * location's own fields, a literal or values saved before the switch.
 */
#include "game/battle/BackgroundController.h"

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/render/RenderSettings.h"
#include "game/battle/BackgroundAlien2.h"
#include "game/battle/BackgroundCity.h"
#include "game/enemies/EnemyController.h"
#include "game/monsters/AngryRidodev/TvManScreen.h"
#include "support/GameSceneFixture.h"

using game::Background;
using game::BackgroundController;

namespace {

// The game scene in the menu of the first level; the authored locations by name.
struct Arena : GameSceneFixture {
    BackgroundController& controller() { return *BackgroundController::inst; }
    // "City" finds the object named "Background_City". An unknown name fails the test but still
    // returns the default location, since a reference has to be bound to something.
    Background& Location(const char* name) {
        for (const auto& b : controller().backgrounds)
            if (b && b->GetGameObject().name == std::string("Background_") + name) return *b;
        ADD_FAILURE() << "no location " << name;
        return *controller().GetDefaultBG();
    }
    void Go(Background& b, bool immediately = true) {
        // Setting comes first because preparing takes no location and works on whichever one is
        // current.
        controller().SetCurrBackground(&b);
        controller().PrepareCurrBackground(immediately);
    }
    bool Water() { return controller().backgroundWater->ActiveSelf(); }
};

}  // namespace

TEST(BackgroundController, TheElevenAuthoredLocationsStartHiddenExceptTheDefault) {
    Arena arena;
    ASSERT_EQ(arena.controller().backgrounds.size(), 11u);
    EXPECT_EQ(arena.controller().GetDefaultBG(), &arena.Location("City"));
    EXPECT_TRUE(arena.Location("City").GetGameObject().ActiveSelf());
    EXPECT_FALSE(arena.Location("Moon").GetGameObject().ActiveSelf());
    // ActiveSelf reads an object's own flag, so the default location can be on while the
    // controller's object is still off.
    EXPECT_FALSE(arena.controller().GetGameObject().ActiveSelf());
}

TEST(BackgroundController, AnEqualLocationStaysActiveAndCurrent) {
    Arena arena;
    Background& city = arena.Location("City");
    arena.Go(city);
    arena.Go(city);
    EXPECT_TRUE(city.GetGameObject().ActiveSelf());
    EXPECT_EQ(arena.controller().currBackground.Get(), &city);

    // Another object with the same identity is the same location: the current one stays.
    Background& desert = arena.Location("Desert");
    // Locations are compared by tupleID, so the desert now counts as the city although it is a
    // different object.
    desert.tupleID = city.tupleID;
    arena.Go(desert);
    EXPECT_EQ(arena.controller().currBackground.Get(), &city);
    EXPECT_TRUE(city.GetGameObject().ActiveSelf());
}

TEST(BackgroundController, ASwitchHidesThePreviousLocationAndAppliesTheNewOne) {
    Arena arena;
    Background& city = arena.Location("City");
    Background& moon = arena.Location("Moon");
    arena.Go(moon);
    EXPECT_FALSE(city.GetGameObject().ActiveSelf());
    EXPECT_TRUE(moon.GetGameObject().ActiveSelf());
    EXPECT_EQ(engine::RenderSettings::skybox, moon.skyBoxMaterial);
    EXPECT_EQ(engine::RenderSettings::fogColor, moon.fogColor);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity, moon.fogOnPrepare);
    EXPECT_FALSE(arena.Water()) << "the moon has no water";
    EXPECT_FLOAT_EQ(engine::Physics::Gravity().y, moon.gravityY);

    arena.Go(city);
    EXPECT_TRUE(arena.Water());
    // The return must also replace the moon's gravity. This value is written out instead of being
    // read from the location.
    EXPECT_FLOAT_EQ(engine::Physics::Gravity().y, -12.81f);
}

TEST(BackgroundController, PreparingWithoutTheFlagLeavesSkyAndFogToTheCamera) {
    Arena arena;
    // Saved before the switch, because the check is that these stay as they were, whatever they
    // hold.
    const auto sky = engine::RenderSettings::skybox;
    const engine::Color fog = engine::RenderSettings::fogColor;
    const float density = engine::RenderSettings::fogDensity;
    Background& mars = arena.Location("Mars");
    arena.Go(mars, false);
    EXPECT_EQ(engine::RenderSettings::skybox, sky);
    EXPECT_EQ(engine::RenderSettings::fogColor, fog);
    EXPECT_EQ(engine::RenderSettings::fogDensity, density);
    EXPECT_FLOAT_EQ(engine::Physics::Gravity().y, mars.gravityY) << "gravity and water follow at once";
}

TEST(BackgroundController, TheCityMakesRoomForTheSpecialMonsterOnly) {
    Arena arena;
    auto& city = static_cast<game::BackgroundCity&>(arena.Location("City"));
    game::EnemyController& enemies = *game::EnemyController::inst;
    // The props depend on whether ridodev is set, so the current enemy can stand in for the
    // special one.
    enemies.ridodev = enemies.enemyCurr;
    arena.Go(city);
    EXPECT_TRUE(city.propsRidodev->ActiveSelf());
    EXPECT_FALSE(city.propsNormal->ActiveSelf());

    enemies.ridodev = nullptr;
    // The city is already current here, so this also shows that preparing the same location again
    // updates its props.
    arena.Go(city);
    EXPECT_FALSE(city.propsRidodev->ActiveSelf());
    EXPECT_TRUE(city.propsNormal->ActiveSelf());
}

TEST(BackgroundController, AlienSkiesTurnOnlyWhilePrepared) {
    Arena arena;
    auto& alien = static_cast<game::BackgroundAlien2&>(arena.Location("Alien2"));
    arena.Go(alien);
    arena.scene.StepFrames(60);
    const float clouds = alien.cloudsTransform->LocalEulerAngles().y;
    const float ufo = alien.ufoTransform->LocalEulerAngles().y;
    // Over the same 60 frames the clouds turn about 1 degree and the ufo about 25, so each has its
    // own speed.
    EXPECT_NEAR(clouds, 1.0f, 0.05f);
    EXPECT_NEAR(ufo, 25.0f, 0.5f);

    arena.Go(arena.Location("City"));
    EXPECT_FALSE(alien.active);
    EXPECT_FALSE(alien.GetGameObject().ActiveSelf());
}

TEST(BackgroundController, ANoneLocationIsRefusedWithALine) {
    Arena arena;
    LogCapture log;
    arena.controller().SetCurrBackground(nullptr);
    arena.controller().PrepareCurrBackground(true);
    EXPECT_TRUE(log.Contains("BackgroundController has no location to prepare"));
}

TEST(BackgroundController, TheCitysSpecialPropsShowTheScreenFaceThatSmilesAfterItsDelay) {
    Arena arena;
    auto& city = static_cast<game::BackgroundCity&>(arena.Location("City"));
    auto* tv = city.propsRidodev->GetComponentInChildren<game::TvManScreen>(true);
    ASSERT_NE(tv, nullptr);
    ASSERT_TRUE(tv->smileMaterial && tv->screenMaterial);
    EXPECT_EQ(tv->currTexture, "ridodev_tv_face");
    game::EnemyController& enemies = *game::EnemyController::inst;
    enemies.ridodev = enemies.enemyCurr;
    arena.Go(city);
    ASSERT_TRUE(tv->GetGameObject().ActiveInHierarchy());
    // Waits out the delay and then the time the smile takes to show, with 0.1 s to spare, so the
    // alpha has reached 1.
    arena.scene.StepSeconds(tv->smileShowDelay + tv->smileShowTime + 0.1f);
    EXPECT_FLOAT_EQ(tv->smileMaterial->color.a, 1.0f);
    EXPECT_EQ(tv->screenMaterial->GetTexture("_MainTex"), "ridodev_tv_face");
}
