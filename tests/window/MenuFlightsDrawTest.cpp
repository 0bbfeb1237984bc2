// The main menu's gear, tab badges and flying loot boxes as drawn, read back from a window of the
// game's default size: each shows its own colour inside its rectangle.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GameWindow.h"
#include "engine/window/UiDrawer.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/FlyingLootbox3D.h"
#include "game/ui/FlyingLootboxes3DController.h"
#include "game/ui/MM_Btn_Lootboxes.h"
#include "game/ui/MM_Btn_PVP.h"
#include "game/ui/MenuOptions.h"
#include "game/ui/NewMainMenu.h"
#include "support/GameSceneFixture.h"
#include "window/DrawTarget.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

engine::Color PixelAt(int x, int y) {
    unsigned char rgb[3] = {};
    glFinish();
    glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f};
}

// Whether the image's colour is seen near its rectangle's centre (a little off it, where a
// caption may be drawn).
bool Seen(const engine::GameObject& go) {
    const engine::Rect r = go.GetComponent<engine::RectTransform>()->GetScreenRect();
    const engine::Color c = go.GetComponent<engine::Image>()->color;
    const int x = static_cast<int>(r.x + r.width * 0.2f), y = static_cast<int>(r.y + r.height * 0.25f);
    return Near(PixelAt(x, y), c, 0.06f);
}

}  // namespace

TEST(MenuFlightsDraw, TheGearTheBadgesAndAFlyingBoxAreDrawnInTheirColours) {
    SKIP_WITHOUT_DISPLAY();
    engine::GameWindow window;
    std::string error;
    ASSERT_TRUE(window.Open("test", kWidth, kHeight, false, error)) << error;
    engine::Screen::SetResolution(kWidth, kHeight);
    GameSceneFixture game(3);
    ASSERT_TRUE(game.StepUntilOn(game::NewMainMenu::inst->flowChecker));
    game::PlayerPrefsController::SetLootBoxesOfTypeQuantity(game::LootBoxType::ULTRA, 2, true);
    game::PlayerPrefsController::SetPVPnotificationActive(true, true);
    game::MM_Btn_PVP::inst->CheckAndStartNotif();
    game::FlyingLootboxes3DController::inst->EngageLootboxes(nullptr, true, game::LootBoxType::ULTRA, 1);
    game.scene.StepSeconds(0.5f);  // burst over, waiting before its flight

    engine::UiDrawer drawer({VELKARON_FONT_FILE, VELKARON_CJK_FONT_FILE});
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawer.Draw(kWidth, kHeight);

    EXPECT_TRUE(Seen(game::MenuOptions::inst->rt_btnOptions->GetGameObject())) << "the gear";
    EXPECT_TRUE(Seen(*game::MM_Btn_PVP::inst->go_notif)) << "the league badge";
    const auto* loot = game::MM_Btn_Lootboxes::inst.Get();
    EXPECT_TRUE(Seen(loot->go_notif_hasLootboxesQuantity->GetTransform().Find("Circle")->GetGameObject()))
        << "the box count";
    const auto& pool = game::FlyingLootboxes3DController::inst->boxesPool;
    const game::FlyingLootbox3D* box = nullptr;
    for (int i = 0; i < pool.Count(); ++i)
        if (pool[i]->engaged) box = pool[i];
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(Seen(*box->boxTypes[static_cast<size_t>(game::LootBoxType::ULTRA)])) << "the flying box";
}
