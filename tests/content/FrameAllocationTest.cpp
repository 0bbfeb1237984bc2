// A frame of the running game allocates nothing once it has settled, in the menu and in the
// fight, so the per-frame path cannot slowly fragment memory or stall on the allocator.
#include <gtest/gtest.h>

#include "content/GameScene.h"
#include "engine/input/Input.h"
#include "support/AllocationCount.h"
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
