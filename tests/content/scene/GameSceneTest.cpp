/*
 * Taps the menu's Play button and checks that the game goes from PREPARE to ACTIVE, or stays in
 * PREPARE when the tap lands beside it. The first three cases step a fixture inside the test
 * process; the last launches the program with the same tap as an argument and reads its log.
 */
#include "content/scene/GameScene.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/GameManager.h"
#include "game/ui/ButtonPlay.h"
#include "support/GameSceneFixture.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

using game::GameStateType;

TEST(GameScene, ATapOnThePlayButtonStartsTheFight) {
    GameSceneFixture game;
    ASSERT_EQ(game.State(), GameStateType::PREPARE);
    ASSERT_TRUE(game.StepUntilOn(game::ButtonPlay::inst->flowChecker));
    const engine::Rect r =
        game::ButtonPlay::inst->button->GetComponent<engine::RectTransform>()->GetScreenRect();
    // The tap is aimed by the content constants, so they are first tied to the button's real
    // screen rectangle.
    EXPECT_TRUE(r.Contains({content::kPlayButtonX, content::kPlayButtonY}));
    engine::Input::InjectTap({content::kPlayButtonX, content::kPlayButtonY});
    // With a limit of 4.0 the result must still exceed 3.0, so a fight that starts at once fails
    // too.
    EXPECT_GT(game.StepUntilState(GameStateType::ACTIVE, 4.0), 3.0);
}

// A stored level of 0 gave a scene with no menu and no Play button.
TEST(GameScene, AStoredLevelOfZeroOpensOnTheFirstLevelsMenuWithItsPlayButton) {
    // The store is opened and seeded before the fixture is built, because the level must already
    // read 1 straight after construction.
    engine::PlayerPrefs::OpenInMemory();
    engine::PlayerPrefs::SetInt(game::PlayerPrefsController::LEVEL_KEY, 0);
    GameSceneFixture game(0, false, "", false);
    EXPECT_EQ(game::PlayerPrefsController::level, 1);
    ASSERT_TRUE(game.StepUntilOn(game::ButtonPlay::inst->flowChecker));
    engine::Input::InjectTap({content::kPlayButtonX, content::kPlayButtonY});
    EXPECT_GT(game.StepUntilState(GameStateType::ACTIVE, 4.0), 0.0);
}

TEST(GameScene, ATapBesideThePlayButtonDoesNothing) {
    GameSceneFixture game;
    engine::Input::InjectTap({content::kPlayButtonX, content::kPlayButtonY + 400.0f});
    // 300 frames, five seconds at 60 a second, outlast the 4.0 allowed to a tap that hits.
    game.scene.StepFrames(5 * 60);
    EXPECT_EQ(game.State(), GameStateType::PREPARE);
    EXPECT_TRUE(GameSceneFixture::Showing(game::ButtonPlay::inst->flowChecker));
}

TEST(GameScene, TheProgramReachesTheFightFromATap) {
    TempDir dir;
    std::string log;
    // The casts give whole numbers; std::to_string on a float would print six decimals.
    const std::string tap = std::to_string(static_cast<int>(content::kPlayButtonX)) + "," +
                            std::to_string(static_cast<int>(content::kPlayButtonY)) + "@0.5";
    ASSERT_EQ(RunGame("--data " + dir.File("d") + " --frames 300 --tap " + tap, &log), 0);
    EXPECT_NE(log.find("game state: PREPARE"), std::string::npos);
    EXPECT_NE(log.find("game state: ACTIVE"), std::string::npos);
}
