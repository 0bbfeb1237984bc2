#include "game/battle/GameManager.h"

#include <gtest/gtest.h>

#include "content/GameScene.h"
#include "game/core/TweenController.h"
#include "game/core/TweenValue.h"
#include "support/TestScene.h"

using game::GameManager;

TEST(GameManager, ASecondInstanceRemovesItsObject) {
    TestScene scene;
    auto& first = scene.Add<GameManager>("first");
    EXPECT_EQ(GameManager::inst, &first);
    EXPECT_FALSE(GameManager::isEditor);
    scene.Add<GameManager>("second");
    scene.Step();
    EXPECT_EQ(GameManager::inst, &first);
    EXPECT_EQ(scene.world.Find("second"), nullptr);
}

TEST(GameManager, SurvivesSceneLoadsAndKeepsHostingRoutines) {
    TestScene scene;
    content::BuildGameScene(scene.world);
    scene.Object("level");
    ASSERT_NE(GameManager::inst, nullptr);
    ASSERT_NE(game::TweenController::inst, nullptr);
    int ticks = 0;
    game::TweenValue timer(0.5f, nullptr);
    timer.onComplete = [&] { ++ticks; };
    timer.Start();
    scene.world.LoadScene();
    EXPECT_EQ(scene.world.Find("level"), nullptr);
    EXPECT_NE(scene.world.Find("GameManager"), nullptr);
    EXPECT_NE(GameManager::inst, nullptr);
    scene.StepSeconds(0.6f);
    EXPECT_EQ(ticks, 1);
}
