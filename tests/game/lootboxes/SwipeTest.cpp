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

namespace {

// The arrow pictures' offsets from their resting x; the left one moves right, the right one left.
struct ArrowOffsets {
    float left, right;
};
ArrowOffsets Offsets(const game::Swipe& s) {
    return {s.rt_fx_arrow_left->anchoredPosition.x - s.fx_posX_left,
            s.fx_posX_right - s.rt_fx_arrow_right->anchoredPosition.x};
}

TEST(Swipe, TheArrowPicturesShakeOnlyWhileTheSwitcherIsShown) {
    SwipeGame game;
    ASSERT_TRUE(game.Ready());
    game::Swipe& s = game.Switcher();
    ASSERT_TRUE(s.rt_fx_arrow_left && s.rt_fx_arrow_right);
    EXPECT_TRUE(s.tween_arrowsShake.IsActive());
    const float restY = s.posY;

    s.HideDown();
    game.scene.StepSeconds(0.3f);
    EXPECT_FALSE(s.GetGameObject().ActiveSelf());
    EXPECT_FALSE(s.tween_arrowsShake.IsActive()) << "the fade-out's end stops the shake";
    s.rt_fx_arrow_left->anchoredPosition.x += 7.0f;
    s.rt_fx_arrow_right->anchoredPosition.x -= 7.0f;
    s.ShowUp();
    game.scene.StepSeconds(0.4f);  // 0.3 s delay, then fading in
    ASSERT_EQ(s.flowChecker.currState, FS::FLOW_TO_ON);
    EXPECT_FALSE(s.tween_arrowsShake.IsActive());
    ArrowOffsets o = Offsets(s);
    EXPECT_FLOAT_EQ(o.left, 0.0f) << "at rest from the start of the fade-in";
    EXPECT_FLOAT_EQ(o.right, 0.0f);

    ASSERT_GE(game.StepUntil([&] { return s.flowChecker.currState == FS::ON; }), 0.0);
    EXPECT_TRUE(s.tween_arrowsShake.IsActive()) << "the fade-in's end starts the shake";
    // The apply curve peaks at about a third of the 0.45 s cycle: 10 units toward the middle.
    game.scene.StepSeconds(0.15f);
    o = Offsets(s);
    EXPECT_NEAR(o.left, 10.0f, 0.5f);
    EXPECT_NEAR(o.right, 10.0f, 0.5f);
    EXPECT_FLOAT_EQ(s.rt_fx_arrow_left->anchoredPosition.y, restY);
    EXPECT_FLOAT_EQ(s.rt_fx_arrow_right->anchoredPosition.y, restY);

    game.scene.StepSeconds(0.9f);  // into the 1.5 s between cycles
    o = Offsets(s);
    EXPECT_NEAR(o.left, 0.0f, 1e-3f);
    EXPECT_NEAR(o.right, 0.0f, 1e-3f);
    game.scene.StepSeconds(1.05f);  // the next cycle's peak
    EXPECT_NEAR(Offsets(s).left, 10.0f, 0.5f);
}

}  // namespace
