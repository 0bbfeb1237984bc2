// A frame of the running game allocates nothing once it has settled, in the menu and in the
// fight, so the per-frame path cannot slowly fragment memory or stall on the allocator.
#include <gtest/gtest.h>

#include "content/GameScene.h"
#include "engine/audio/AudioJournal.h"
#include "engine/input/Input.h"
#include "engine/services/Services.h"
#include "engine/services/Vibrator.h"
#include "support/AllocationCount.h"
#include "support/FightScript.h"
#include "support/GameSceneFixture.h"

namespace {
long AllocationsOver(GameSceneFixture& game, int frames) {
    const long before = countingnew::allocations.load();
    game.scene.StepFrames(frames, GameSceneFixture::kFrame);
    return countingnew::allocations.load() - before;
}
}  // namespace

TEST(FrameAllocation, SettledMenuAndFightFramesAllocateNothing) {
    GameSceneFixture game;
    game.scene.StepFrames(180, GameSceneFixture::kFrame);  // past the remote fetch and the menu's tweens
    ASSERT_EQ(game.State(), game::GameStateType::PREPARE);
    EXPECT_EQ(AllocationsOver(game, 120), 0) << "menu frames";

    engine::Input::InjectTap({content::kPlayButtonX, content::kPlayButtonY});
    ASSERT_GE(game.StepUntilState(game::GameStateType::ACTIVE), 0.0);
    game.scene.StepFrames(120, GameSceneFixture::kFrame);
    EXPECT_EQ(AllocationsOver(game, 120), 0) << "fight frames";
}

TEST(FrameAllocation, FightFramesOfTheRobotPunchingBlockingAndDodgingAllocateNothing) {
    GameSceneFixture game(3);
    game.scene.StepFrames(180, GameSceneFixture::kFrame);
    ASSERT_TRUE(FightScript::EnterFight(game));
    FightScript script;
    for (int i = 0; i < 2 * FightScript::kCycleFrames; ++i)
        script.Step(game);  // every kind of routine has run and returned its frame
    // The stand-ins record what they were asked; emptied, their records keep their room.
    engine::AudioJournal::Clear();
    engine::Services::GetLocalVibrator()->Clear();

    const long before = countingnew::allocations.load();
    for (int i = 0; i < 2 * FightScript::kCycleFrames; ++i)
        script.Step(game);
    EXPECT_EQ(countingnew::allocations.load() - before, 0);
    EXPECT_EQ(game.State(), game::GameStateType::ACTIVE);
    EXPECT_FLOAT_EQ(game::PlayerController::inst->health, 1.0f) << "every blow was blocked perfectly";
    EXPECT_LT(game::EnemyController::inst->currHealth, 1000.0f) << "the punches landed";
}
