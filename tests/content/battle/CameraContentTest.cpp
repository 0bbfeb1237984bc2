// The camera rig as the game scene builds it from its table, through the garage and the
// entrance into the fight.
#include "content/battle/CameraContent.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "game/battle/Background.h"
#include "game/battle/BackgroundController.h"
#include "game/battle/MainCamera.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/ui/ButtonPlay.h"
#include "support/GameSceneFixture.h"

using game::MainCamera;
using State = game::MainCamera::PositionState;

TEST(CameraContent, TheRigStandsInTheGarageUnderTheLocationsSkyAndLooksThroughThePivot) {
    GameSceneFixture game;
    const MainCamera& cam = *MainCamera::inst;
    // The table was read: the garage pose and the curves are authored.
    EXPECT_NE(cam.transformValuesPrepare, game::TransformValues{});
    EXPECT_GT(cam.curve.Length(), 1);
    EXPECT_GT(cam.skyboxLoaderAlphaCurve.Length(), 1);

    EXPECT_EQ(cam.positionState, State::PREPARE);
    EXPECT_NEAR(
        engine::Vector3::Distance(cam.GetTransform().localPosition, cam.transformValuesPrepare.position),
        0.0f, 1e-5f);
    EXPECT_NEAR(cam.fov(), 50.0f + 12.0f * 0.1125f / 0.35f, 1e-4f);
    ASSERT_NE(engine::Camera::Main(), nullptr);
    EXPECT_EQ(engine::Camera::Main(), cam.cameraMain.Get());
    EXPECT_EQ(cam.cameraParticles->fieldOfView, cam.fov());
    EXPECT_EQ(cam.cameraLandscape->fieldOfView, cam.fov());
    EXPECT_EQ(engine::RenderSettings::skybox,
              game::BackgroundController::inst->currBackground->skyBoxMaterial);
    EXPECT_FALSE(cam.skyboxLoaderGO->ActiveSelf());

    // The view looks from the aim pivot, so a shot along the pivot's forward is aimed where seen.
    const engine::Transform* t = &cam.cameraMain->GetTransform();
    while (t && t != &game::ObservableParent::inst->GetTransform())
        t = t->Parent();
    EXPECT_NE(t, nullptr);
}

TEST(CameraContent, ThePlayButtonTakesTheRigIntoFirstPersonAndHidesTheBody) {
    GameSceneFixture game;
    // A tap counts once the button has slid in.
    game.StepUntil(
        [] { return game::ButtonPlay::inst->flowChecker.currState == game::FlowChecker::FlowState::ON; },
        1.0);
    game::ButtonPlay::inst->OnClick();
    ASSERT_GT(game.StepUntilState(game::GameStateType::ACTIVE, 5.0), 0.0);
    const MainCamera& cam = *MainCamera::inst;
    EXPECT_EQ(cam.positionState, State::FIRST_PERSON);
    EXPECT_FALSE(cam.tweenCameraGo.IsActive());
    EXPECT_NEAR(engine::Vector3::Distance(cam.GetTransform().localPosition, engine::Vector3::Zero()), 0.0f,
                1e-5f);
    EXPECT_NEAR(cam.fov(), 25.5f + 6.5f * 0.1125f / 0.35f, 1e-4f);
    EXPECT_FALSE(game::PlayerController::inst->playerRobot->tweenHideBody.IsActive()) << "the body is hidden";
}
