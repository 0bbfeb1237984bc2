// The box switcher: arrow taps and swipes select the current shop's neighbours, wherever the
// arrows lie in world x, and a shop without a neighbour on that side selects nothing.
#include "game/lootboxes/Swipe.h"

#include <gtest/gtest.h>

#include "game/lootboxes/LootBoxSceneController.h"
#include "tests/game/lootboxes/LootBoxFixture.h"

namespace {

using FS = game::FlowChecker::FlowState;

struct SwipeGame : LootBoxGame {
    game::Swipe& Switcher() { return *LootMenu().swipeBoxesController; }
    bool Ready() {
        if (!OpenShop(Simple())) return false;
        return StepUntil([&] { return Switcher().flowChecker.currState == FS::ON; }) >= 0.0;
    }
    // The type current after a touch from downX to upX.
    game::LootBoxType Touch(float downX, float upX) {
        Switcher().OnFingerDown(downX);
        Switcher().OnFingerUp(upX);
        return LootMenu().currBuyModule->lootBoxType;
    }
};

TEST(Swipe, ArrowTapsAndSwipesSelectTheNeighboursOnEitherSideOfZero) {
    using T = game::LootBoxType;
    struct Case {
        float leftX, rightX, downX, upX;
        T selected;
        const char* why;
    };
    // The simple shop's left neighbour is the ultra shop, its right one the advanced shop.
    const Case cases[] = {
        {-3.0f, 3.0f, 3.1f, 3.2f, T::ADVANCED, "right arrow"},
        {-3.0f, 3.0f, -2.9f, -3.0f, T::ULTRA, "left arrow"},
        {-0.3f, 0.3f, 0.35f, 0.35f, T::ADVANCED, "right arrow just right of 0, not the left one"},
        {-2.0f, -0.8f, -0.85f, -0.8f, T::ADVANCED, "both arrows left of 0"},
        {-0.2f, 1.0f, 0.25f, 0.3f, T::ULTRA, "left arrow reached across 0"},
        {-3.0f, 3.0f, 0.0f, 0.1f, T::SIMPLE, "a tap between the arrows"},
        {-3.0f, 3.0f, -0.3f, 0.3f, T::ULTRA, "a swipe to the right across 0 is a swipe"},
        {-3.0f, 3.0f, 1.0f, -1.0f, T::ADVANCED, "a swipe to the left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SwipeGame game;
        ASSERT_TRUE(game.Ready());
        game.Switcher().arrowLeftX = c.leftX;
        game.Switcher().arrowRightX = c.rightX;
        EXPECT_EQ(game.Touch(c.downX, c.upX), c.selected);
    }
}

TEST(Swipe, AMissingNeighbourSelectsNothing) {
    SwipeGame game;
    ASSERT_TRUE(game.Ready());
    LootBoxGame::Simple().leftMenu = nullptr;
    LootBoxGame::Simple().rightMenu = nullptr;
    game.Switcher().arrowLeftX = -3.0f;
    game.Switcher().arrowRightX = 3.0f;
    EXPECT_EQ(game.Touch(3.0f, 3.0f), game::LootBoxType::SIMPLE);
    EXPECT_EQ(game.Touch(1.0f, -1.0f), game::LootBoxType::SIMPLE);
    EXPECT_EQ(LootBoxGame::Simple().flowChecker.currState, FS::ON);
}

TEST(Swipe, ATouchWhileThePanelMovesInSelectsNothing) {
    SwipeGame game;
    ASSERT_TRUE(game.Ready());
    game.Switcher().arrowLeftX = -3.0f;
    game.Switcher().arrowRightX = 3.0f;
    EXPECT_EQ(game.Touch(3.0f, 3.0f), game::LootBoxType::ADVANCED);
    ASSERT_TRUE(LootBoxGame::Advanced().isInTransition());
    EXPECT_EQ(game.Touch(3.0f, 3.0f), game::LootBoxType::ADVANCED);
}

}  // namespace
