// The medal panel of the planet map as drawn in a window of the game's default size: its panel
// and fill show in their colours, and a mouse click on it turns the carousel to the planet the
// medals are counted towards, whose lock then shows.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GameWindow.h"
#include "engine/window/UiDrawer.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/planets/NextWorldHintPP.h"
#include "game/planets/PlanetLock.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "support/GameSceneFixture.h"
#include "window/DrawTarget.h"

namespace {

// Shared by the window and the engine's screen, so the panel's rectangle can be used both as
// pixels to read and as a place to click.
constexpr int kWidth = 540, kHeight = 960;

engine::Color PixelAt(int x, int y) {
    unsigned char rgb[3] = {};
    glFinish();
    glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f};
}

// Redraws the UI alone over black. The planets themselves are not drawn, so they cannot affect the
// colours read.
void Draw() {
    static engine::UiDrawer* drawer = new engine::UiDrawer({VELKARON_FONT_FILE, VELKARON_CJK_FONT_FILE});
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawer->Draw(kWidth, kHeight);
}

}  // namespace

TEST(PlanetsHudDraw, TheMedalPanelIsDrawnAndAClickTurnsTheMapToTheLockedPlanet) {
    SKIP_WITHOUT_DISPLAY();
    engine::GameWindow window;
    std::string error;
    ASSERT_TRUE(window.Open("test", kWidth, kHeight, false, error)) << error;
    engine::Screen::SetResolution(kWidth, kHeight);
    // The saved values live in memory for this test and are written before the scene is built, so
    // the map finds them when it starts.
    engine::PlayerPrefs::OpenInMemory();
    engine::PlayerPrefs::SetInt(game::PlayerPrefsController::LEVEL_KEY, 3);
    engine::PlayerPrefs::SetInt(game::PlayerPrefsController::TUTORIAL_IAP, 1);
    engine::PlayerPrefs::SetInt("s_id0114", 150);  // medals
    GameSceneFixture game(0, false, "", false);
    game::NextWorldHintPP& hint = *game::NextWorldHintPP::inst;
    game::PlanetsSceneController& map = *game::PlanetsSceneController::inst;
    // The panel must have finished appearing before its colours and widths are measured, and the
    // menu must accept clicks for the one made later.
    ASSERT_GE(game.StepUntil([&] { return hint.flowChecker.currState == game::FlowChecker::FlowState::ON &&
                                          game::PlanetsMenu::inst->CanClick(); }),
              0.0);

    Draw();
    const engine::Rect panel = hint.rt->GetScreenRect();
    const engine::Color bg = hint.rt->GetGameObject().GetComponent<engine::Image>()->color;
    // Halfway along and 4 pixels above the lower edge, on the panel's own background and below the
    // bar and the text.
    EXPECT_TRUE(Near(PixelAt(static_cast<int>(panel.x + panel.width * 0.5f), static_cast<int>(panel.y + 4.0f)), bg,
                     0.08f))
        << "the panel";
    const engine::Rect fill = hint.rt_fill->GetScreenRect();
    const engine::Color gold = hint.rt_fill->GetGameObject().GetComponent<engine::Image>()->color;
    // Read 3 pixels in from the left end, which is covered at any fill wider than that.
    EXPECT_TRUE(Near(PixelAt(static_cast<int>(fill.x + 3.0f), static_cast<int>(fill.y + fill.height * 0.5f)), gold, 0.08f))
        << "the fill";
    const engine::Rect frame =
        hint.rt_fill->GetTransform().Parent()->GetGameObject().GetComponent<engine::RectTransform>()->GetScreenRect();
    // A full bar is 226 wide in a frame of 230. With 150 of 200 medals the fill is 226 * 0.75 =
    // 169.5, which is about 0.737 of the frame. Comparing widths as a ratio keeps the check free
    // of the screen's scale.
    EXPECT_NEAR(fill.width / frame.width, 226.0f * 0.75f / 230.0f, 0.01f) << "three quarters of the price";
    EXPECT_EQ(hint.txt_has->text, "150");

    // The map has to start on the first planet, or the turn to the second one below would prove
    // nothing.
    ASSERT_EQ(map.currPlanet.Get(), map.planets[0].Get());
    const engine::Vector2 at{panel.x + panel.width * 0.5f, panel.y + panel.height * 0.5f};
    engine::Input::InjectMouseMove(at);
    game.scene.Step(GameSceneFixture::kFrame);
    engine::Input::InjectMouseButton(0, true);
    game.scene.Step(GameSceneFixture::kFrame);
    engine::Input::InjectMouseButton(0, false);
    game.scene.Step(GameSceneFixture::kFrame);
    // The current planet changes some frames after the click, so it is awaited, for at most 3
    // seconds.
    ASSERT_GE(game.StepUntil([&] { return map.currPlanet.Get() == map.planets[1].Get(); }, 3.0), 0.0);
    const game::PlanetLock& lock = *map.planets[1]->planetLock;
    // The lock appears after the planet has become current, so it needs a wait of its own before
    // its price and count are read.
    ASSERT_GE(game.StepUntil([&] { return lock.GetGameObject().ActiveSelf(); }, 3.0), 0.0);
    EXPECT_TRUE(lock.go_pricePP->ActiveSelf()) << "150 of 200 medals: the price shows";
    EXPECT_EQ(lock.text_has->text, "150");
}
