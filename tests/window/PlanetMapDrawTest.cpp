// The planet map and its mission card as drawn, read back from a window of the game's default
// size: the front planet's globe stands in view, a mouse click on a pointer's button opens the
// card, and the card and its trail are drawn in their colours.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GameWindow.h"
#include "engine/window/SceneDrawer.h"
#include "engine/window/UiDrawer.h"
#include "game/planets/MissionBtnsWrapper.h"
#include "game/planets/PlanetMissionScreen.h"
#include "game/planets/TriangleMesh.h"
#include "support/PlanetMapFixture.h"
#include "window/DrawTarget.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

engine::Color PixelAt(float x, float y) {
    unsigned char rgb[3] = {};
    glFinish();
    glReadPixels(static_cast<int>(x), static_cast<int>(y), 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f};
}

}  // namespace

TEST(PlanetMapDraw, TheGlobeIsInViewAndAClickedPointerOpensItsCardDrawnWithItsTrail) {
    SKIP_WITHOUT_DISPLAY();
    engine::GameWindow window;
    std::string error;
    ASSERT_TRUE(window.Open("test", kWidth, kHeight, false, error)) << error;
    engine::Screen::SetResolution(kWidth, kHeight);
    PlanetMapFixture f(5);
    f.Seconds(1.0f);

    // The front globe's centre is on the screen, in front of the camera.
    const engine::Vector3 globe = engine::Camera::Main()->WorldToScreenPoint(f.Planet().modelTransform->Position());
    EXPECT_GT(globe.z, 0.0f);
    EXPECT_GT(globe.x, 0.0f);
    EXPECT_LT(globe.x, static_cast<float>(kWidth));
    EXPECT_GT(globe.y, 0.0f);
    EXPECT_LT(globe.y, static_cast<float>(kHeight));

    const int a = f.OpenPointer();
    const engine::GameObject& button = *game::MissionBtnsWrapper::inst->gos_missionPointersBtns[static_cast<size_t>(a)];
    const engine::Vector2 at = button.GetComponent<engine::RectTransform>()->GetScreenRect().Center();
    engine::Input::InjectMouseMove(at);
    engine::Input::InjectMouseButton(0, true);
    f.Step(1);
    engine::Input::InjectMouseButton(0, false);
    f.Step(1);
    game::PlanetMissionScreen& card = *game::PlanetMissionScreen::inst;
    ASSERT_EQ(card.currMission, &f.Mission(a)) << "the click opened the pointer's card";
    f.Seconds(0.6f);

    engine::SceneDrawer scene;
    engine::UiDrawer ui({VELKARON_FONT_FILE, VELKARON_CJK_FONT_FILE});
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ASSERT_TRUE(scene.Draw(kWidth, kHeight));
    ui.Draw(kWidth, kHeight);

    // The card's background near its lower-left corner, off its pictures and labels.
    const engine::Rect r = card.img_bg->GetGameObject().GetComponent<engine::RectTransform>()->GetScreenRect();
    const engine::Color bg = card.img_bg->color;
    const engine::Color seen = PixelAt(r.x + 8.0f, r.y + r.height * 0.5f);
    EXPECT_TRUE(Near(seen, {bg.r * bg.a, bg.g * bg.a, bg.b * bg.a, 1.0f}, 0.08f))
        << seen.r << " " << seen.g << " " << seen.b;
    // The trail: just below the card's lower edge, on its axis toward the pointer.
    const game::TriangleMesh& trail = *card.missionTrail;
    const engine::Vector3 tip = trail.mesh->vertices[2];
    const engine::Vector2 o = trail.rt->PivotScreenPosition(), k = trail.rt->ScreenScale();
    const engine::Vector2 near{o.x + tip.x * k.x * 0.1f, o.y + tip.y * k.y * 0.1f};
    const engine::Color trailSeen = PixelAt(near.x, near.y);
    EXPECT_FALSE(Near(trailSeen, PixelAt(o.x + trail.width * k.x * 2.0f, near.y), 0.02f) &&
                 Near(trailSeen, {0.0f, 0.0f, 0.0f, 1.0f}, 0.02f))
        << "the trail is drawn beside the card's base";
}
