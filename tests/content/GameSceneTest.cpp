/*
 * Drives the game from its starting state into the fight by taps, in process through a scene
 * fixture and once through the built program. The in-process tests inject a tap and step frames,
 * then look at the game state; the last one passes the same point on the command line and looks
 * for the states in the program's output.
 */
#include "content/GameScene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/GameManager.h"
#include "game/ui/ButtonPlay.h"
#include "support/GameSceneFixture.h"
#include "support/TempDir.h"

using game::GameStateType;

TEST(GameScene, ATapOnThePlayButtonStartsTheFight) {
    GameSceneFixture game;
    ASSERT_EQ(game.State(), GameStateType::PREPARE);
    const engine::Rect r =
        game::ButtonPlay::inst->button->GetComponent<engine::RectTransform>()->GetScreenRect();
    EXPECT_TRUE(r.Contains({content::kPlayButtonX, content::kPlayButtonY}));
    engine::Input::InjectTap({content::kPlayButtonX, content::kPlayButtonY});
    // The limit is 4 and the result must exceed 3, so a fight that starts at once fails as well as
    // one that does not start.
    EXPECT_GT(game.StepUntilState(GameStateType::ACTIVE, 4.0), 3.0);
}

TEST(GameScene, ATapBesideThePlayButtonDoesNothing) {
    GameSceneFixture game;
    engine::Input::InjectTap({content::kPlayButtonX, content::kPlayButtonY + 400.0f});
    game.scene.StepFrames(5 * 60);
    EXPECT_EQ(game.State(), GameStateType::PREPARE);
    EXPECT_TRUE(game::ButtonPlay::inst->shown);
}

TEST(GameScene, TheProgramReachesTheFightFromATap) {
    TempDir dir;
    const std::string out = dir.File("out.txt");
    // The output file is named before 2>&1, so both streams end up in it and a state line is found
    // whichever one it was written to.
    const std::string cmd = std::string(VELKARON_BINARY) + " --data " + dir.File("d") +
                            " --frames 300 --tap " + std::to_string(static_cast<int>(content::kPlayButtonX)) +
                            "," + std::to_string(static_cast<int>(content::kPlayButtonY)) + "@0.5 >" + out +
                            " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string log;
    if (FILE* f = std::fopen(out.c_str(), "r")) {
        char buf[4096];
        size_t n;
        // fread adds no terminator, so exactly the n bytes it reports are appended.
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            log.append(buf, n);
        std::fclose(f);
    }
    EXPECT_NE(log.find("game state: PREPARE"), std::string::npos);
    EXPECT_NE(log.find("game state: ACTIVE"), std::string::npos);
}
