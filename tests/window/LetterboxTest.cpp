/*
 * Checks how a 1080 by 1920 game screen is fitted into windows of other shapes and how window
 * points are turned back into game points. Fit gives the rectangle the screen covers in the
 * window, and ToGame and ToGameClamped use that rectangle in reverse. It is plain arithmetic, so
 * no display is needed.
 */
#include "engine/window/Letterbox.h"

#include <gtest/gtest.h>

using engine::Letterbox;
using engine::Vector2;

// The scale is the smaller of the two ratios. For the square window that is 1080 / 1920 = 0.5625,
// so the width is 607.5, rounded to 608, and each side bar is (1080 - 608) / 2 = 236.
TEST(Letterbox, FitsTheScreenWholeAndCentredWithBarsOnTheSidesItDoesNotFill) {
    struct Case {
        int windowWidth, windowHeight;
        int x, y, width, height;
        const char* why;
    };
    const Case cases[] = {
        {540, 960, 0, 0, 540, 960, "same shape, half size"},
        {1080, 1920, 0, 0, 1080, 1920, "the screen's own size"},
        {1080, 1080, 236, 0, 608, 1080, "square: bars left and right"},
        {540, 1200, 0, 120, 540, 960, "tall: bars above and below"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Letterbox b = Letterbox::Fit(1080, 1920, c.windowWidth, c.windowHeight);
        EXPECT_EQ(b.x, c.x);
        EXPECT_EQ(b.y, c.y);
        EXPECT_EQ(b.width, c.width);
        EXPECT_EQ(b.height, c.height);
    }
}

TEST(Letterbox, MapsWindowPointsBackOntoTheGamesScreen) {
    const Letterbox b = Letterbox::Fit(1080, 1920, 1080, 1080);
    Vector2 game;
    // The bar is taken off before scaling: (540 - 236) * 1080 / 608 = 540 across and 540 * 1920 /
    // 1080 = 960 up, the middle of the game's screen.
    ASSERT_TRUE(b.ToGame({540.0f, 540.0f}, game));
    EXPECT_NEAR(game.x, 540.0f, 1.0f);
    EXPECT_NEAR(game.y, 960.0f, 1.0f);
    ASSERT_TRUE(b.ToGame({236.0f, 0.0f}, game)) << "the screen's corner";
    EXPECT_NEAR(game.x, 0.0f, 0.01f);
    EXPECT_NEAR(game.y, 0.0f, 0.01f);
    // On a bar: no point of the screen, or its nearest edge when clamped.
    EXPECT_FALSE(b.ToGame({100.0f, 540.0f}, game));
    // Only the axis that is outside gets clamped: 100 is left of the bar's end at 236, so x
    // becomes 0, while y is still scaled to 960.
    const Vector2 edge = b.ToGameClamped({100.0f, 540.0f});
    EXPECT_EQ(edge.x, 0.0f);
    EXPECT_NEAR(edge.y, 960.0f, 1.0f);
}
