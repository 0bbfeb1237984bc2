// The league screen as drawn, read back from a window of the game's default size: the board with
// the player's tinted row, the roulette, the points tag and the week's reward popup.
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GameWindow.h"
#include "engine/window/UiDrawer.h"
#include "game/meta/MatchmakingScreen.h"
#include "game/meta/PvpAddPointsTarget.h"
#include "game/meta/PvpCongratsWeekly_ok.h"
#include "support/LeagueFixture.h"
#include "window/DrawTarget.h"

namespace {

// The window and engine::Screen both take this size, so one unit of a screen rectangle is one
// framebuffer pixel and GetScreenRect coordinates can go to glReadPixels without scaling.
constexpr int kWidth = 540, kHeight = 960;

// Reads one pixel of what has just been drawn, with x and y counted from the lower-left corner as
// OpenGL does. The bytes are divided by 255 to match the engine's 0 to 1 colours, so 51 reads as
// 0.2. Alpha is not read and is set to 1.
engine::Color PixelAt(int x, int y) {
    unsigned char rgb[3] = {};
    glFinish();
    glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f};
}

// Whether the image's colour is seen at a point of its rectangle (fractions of its size), where
// no label stands.
bool Seen(const engine::Image& image, float fx = 0.9f, float fy = 0.15f) {
    // The fractions run from the rectangle's lower-left corner: with x 100 and width 200, the
    // default fx of 0.9 probes x 280. Callers pass other fractions where the default point would
    // not show the image's plain colour.
    const engine::Rect r = image.GetGameObject().GetComponent<engine::RectTransform>()->GetScreenRect();
    const int x = static_cast<int>(r.x + r.width * fx), y = static_cast<int>(r.y + r.height * fy);
    // The comparison is with the image's own colour, so the image has to be opaque at the point
    // and have nothing drawn over it there.
    return Near(PixelAt(x, y), image.color, 0.06f);
}

// Holds the window and the drawer for one test. Members are destroyed in reverse order, so the
// drawer goes before the window it drew into. A constructor cannot use ASSERT macros, so the
// result of Open is kept in opened and error, and each test asserts on them before it draws.
struct LeagueDraw {
    LeagueDraw() {
        engine::Screen::SetResolution(kWidth, kHeight);
        opened = window.Open("test", kWidth, kHeight, false, error);
    }
    void Draw() {
        // Black is the background, so a point that no image covers reads as black and cannot pass
        // for a coloured one.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawer.Draw(kWidth, kHeight);
    }
    engine::GameWindow window;
    std::string error;
    bool opened = false;
    engine::UiDrawer drawer{{VELKARON_FONT_FILE, VELKARON_CJK_FONT_FILE}};
};

}  // namespace

TEST(LeagueScreenDraw, TheBoardShowsThePlayersRowTintedAmongWhiteRows) {
    SKIP_WITHOUT_DISPLAY();
    LeagueDraw draw;
    ASSERT_TRUE(draw.opened) << draw.error;
    LeagueFixture league;
    ASSERT_TRUE(league.Open());
    // The scene runs for half a second before the single draw, so the picture is of the opened
    // board and not of its first frame.
    league.Seconds(0.5f);
    draw.Draw();
    const game::PvpLeaderboard& board = LeagueFixture::board();
    const game::PvpOpponentWindow& overlay = *board.window_realPlayer_overlay;
    // Seen compares a pixel with whatever colour the image holds, so the tint itself is checked
    // here first. Without this line an untinted row would pass the next check too.
    EXPECT_EQ(overlay.img_playerNameBg->color, game::PvpOpponentWindow::realPlayer_altrerdBGcolor);
    EXPECT_TRUE(Seen(*overlay.img_playerNameBg)) << "the player's row";
    EXPECT_TRUE(Seen(*board.pvpOpponentWindows_ordinary[2]->img_playerNameBg)) << "a made-up row";
    EXPECT_TRUE(Seen(*board.pvpOpponentWindows_123[0]->img_ratingBg, 0.5f, 0.1f)) << "the first place";
    EXPECT_TRUE(Seen(*LeagueFixture::screen().go_btnPlay->GetComponent<engine::Image>(), 0.5f, 0.3f)) << "Play";
}

TEST(LeagueScreenDraw, TheRouletteAndThePointsTagAreSeen) {
    SKIP_WITHOUT_DISPLAY();
    LeagueDraw draw;
    ASSERT_TRUE(draw.opened) << draw.error;
    LeagueFixture league;
    ASSERT_TRUE(league.Open());
    game::PVPscreenMenu& screen = LeagueFixture::screen();
    screen.OnPlayClicked();
    // The clock has to run after the Play click before the roulette is drawn. The checks below
    // look at this one drawn frame.
    league.Seconds(1.2f);
    draw.Draw();
    const game::MatchmakingScreen& mm = *screen.matchmakingScreen;
    EXPECT_TRUE(Seen(*mm.imgs_vs[0], 0.5f, 0.2f)) << "the versus badge";
    // A point 3 percent in from the left edge lies on the frame's border strip, not on what the
    // frame surrounds.
    EXPECT_TRUE(Seen(*mm.rt_realPlayer->GetGameObject().GetComponent<engine::Image>(), 0.03f, 0.5f)) << "the player's frame";

    game::PvpAddPointsTarget& tag = *screen.pvpAddPointsTarget;
    tag.StartFx(7500, true);
    league.Seconds(2.2f);
    // The scene has moved on since the last Draw, so it is drawn again. PixelAt would otherwise
    // still read the roulette's frame.
    draw.Draw();
    EXPECT_TRUE(Seen(*tag.rt_image->GetGameObject().GetComponent<engine::Image>(), 0.8f, 0.1f)) << "the points tag";
}

TEST(LeagueScreenDraw, TheWeeksRewardPopupShowsItsHeaderOverTheScreen) {
    SKIP_WITHOUT_DISPLAY();
    LeagueDraw draw;
    ASSERT_TRUE(draw.opened) << draw.error;
    LeagueFixture league;
    ASSERT_TRUE(league.Open());
    game::PvpCongratsWeekly_ok& popup = *LeagueFixture::screen().congratsWeekly_ok;
    game::PvpWeeklyReward reward;
    reward.placeFrom = 3;
    reward.coins = 7000;
    reward.cores = 180;
    popup.rewardData = reward;
    // The argument 2 goes with placeFrom 3 above: the third place counted from zero. That is why
    // the checks at the end expect rt_place_2 to be active and the ordinary place object to be
    // off.
    popup.TryToShowUp(2);
    league.Seconds(1.2f);
    draw.Draw();
    const auto* header = popup.rt_header->GetGameObject().GetComponent<engine::Image>();
    EXPECT_TRUE(Seen(*header, 0.05f, 0.5f)) << "the header";
    EXPECT_TRUE(popup.rt_place_2->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup.rt_place_ordinary->GetGameObject().ActiveSelf());
}
