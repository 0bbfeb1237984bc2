// The loot-box screen as drawn in a window of the game's default size: the green shop's buttons
// show in their colour and a mouse click on the one-box button buys and opens a box, after which
// the Open/Next/OK block is drawn in its place.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GameWindow.h"
#include "engine/window/UiDrawer.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/lootboxes/LootBoxSM_NOKO.h"
#include "game/lootboxes/LootBoxSM_buySimple.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "support/GameSceneFixture.h"
#include "window/DrawTarget.h"

namespace {

// Used for the window and for engine::Screen alike, so screen rectangles, mouse positions and
// framebuffer pixels share one scale.
constexpr int kWidth = 540, kHeight = 960;

// Has to be called after Draw and before the next clear, since it reads the framebuffer as it
// stands. The alpha returned is a fixed 1.
engine::Color PixelAt(int x, int y) {
    unsigned char rgb[3] = {};
    glFinish();
    glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f};
}

// Each channel has to be within the tolerance on its own, and alpha is ignored. With 0.06, a
// difference of 15 of 255 levels (0.059) passes and one of 16 (0.063) fails.
bool Near(engine::Color a, engine::Color b, float tolerance) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

void Draw() {
    // Built on the first call and kept until the process ends, so its fonts are set up once. Draw
    // needs the window to be open already, as the GL calls below work on its context.
    static engine::UiDrawer* drawer = new engine::UiDrawer({VELKARON_FONT_FILE, VELKARON_CJK_FONT_FILE});
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawer->Draw(kWidth, kHeight);
}

// The image's colour near a corner of its rectangle, off any caption.
bool Seen(const engine::GameObject& go) {
    const engine::Rect r = go.GetComponent<engine::RectTransform>()->GetScreenRect();
    const engine::Color c = go.GetComponent<engine::Image>()->color;
    // Ten percent across and 15 percent up from the lower-left corner. The object needs both a
    // RectTransform and an Image, since both are dereferenced without a check.
    return Near(PixelAt(static_cast<int>(r.x + r.width * 0.1f), static_cast<int>(r.y + r.height * 0.15f)), c, 0.06f);
}

engine::Vector2 Centre(const engine::GameObject& go) {
    const engine::Rect r = go.GetComponent<engine::RectTransform>()->GetScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

}  // namespace

TEST(LootBoxScreenDraw, TheShopIsDrawnAndAMouseClickBuysAndOpensABox) {
    SKIP_WITHOUT_DISPLAY();
    engine::GameWindow window;
    std::string error;
    ASSERT_TRUE(window.Open("test", kWidth, kHeight, false, error)) << error;
    // The resolution is set before the scene is built, so that the layout is made for this window
    // from its first frame.
    engine::Screen::SetResolution(kWidth, kHeight);
    GameSceneFixture game(5);
    game.scene.StepSeconds(1.2f);
    // Exactly the price of one box, so the count of 0 after the click shows that one purchase went
    // through.
    game::PlayerPrefsController::cores = 10;
    game::LootBoxesMenuController& menu = *game::LootBoxesMenuController::inst;
    game::LootBoxSM_buySimple& shop = *game::LootBoxSM_buySimple::inst;
    ASSERT_TRUE(menu.ShowUp());
    // Clicks count only once the shop is on and the menu accepts them. StepUntil gives a negative
    // number when the condition is not met, which stops the test here.
    ASSERT_GE(game.StepUntil([&] { return shop.IsOn() && menu.CanClick(); }), 0.0);

    Draw();
    EXPECT_TRUE(Seen(shop.rt_buyOne->GetGameObject())) << "one box";
    EXPECT_TRUE(Seen(shop.rt_buyMany->GetGameObject())) << "eleven boxes";
    EXPECT_TRUE(Seen(shop.rt_buyForAds->GetGameObject())) << "free boxes";

    const engine::Vector2 at = Centre(shop.rt_buyOne->GetGameObject());
    // The move, the press and the release each get a frame of their own, so the UI sees the
    // pointer over the button first, then the button going down, then up.
    engine::Input::InjectMouseMove(at);
    game.scene.Step(GameSceneFixture::kFrame);
    engine::Input::InjectMouseButton(0, true);
    game.scene.Step(GameSceneFixture::kFrame);
    engine::Input::InjectMouseButton(0, false);
    game.scene.Step(GameSceneFixture::kFrame);
    EXPECT_EQ(game::PlayerPrefsController::cores, 0);

    game::LootBoxSM_NOKO& block = *game::LootBoxSM_NOKO::inst;
    // The block comes on only after the opening has run its course, so the test waits for its
    // state and not for a fixed time.
    ASSERT_GE(game.StepUntil([&] { return block.flowChecker.currState == game::FlowChecker::FlowState::ON; }), 0.0);
    Draw();
    EXPECT_TRUE(Seen(block.GetGameObject())) << "the OK block";
    // One bought box leaves nothing more to open, so the block is expected in its OK variant.
    EXPECT_EQ(block.variant, game::LootBoxSM_NOKO::MenuVariant::OK);
}
