// The loot reveal as drawn in a window: the grid's cells and the total-loot list's rows are
// seen where they stand, a mouse click on an item cell or on a row's equip button equips the
// item, and a click on the guarantee banner opens its detail card.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GameWindow.h"
#include "engine/window/UiDrawer.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/lootboxes/GridLootCollector.h"
#include "game/lootboxes/LootGuarantee.h"
#include "game/lootboxes/LootGuarantee_ItemScreen.h"
#include "game/lootboxes/Loot.h"
#include "game/lootboxes/LootHolderCell.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/lootboxes/LootedListItem.h"
#include "game/lootboxes/TotalLootCollector.h"
#include "game/lootboxes/UnitedLoot_EquipItem.h"
#include "game/lootboxes/UnitedLoot_UpCard.h"
#include "support/GameSceneFixture.h"
#include "window/DrawTarget.h"

namespace {

// One size for the window and the engine's screen, which lets the tests pass rectangle coordinates
// straight to the mouse and to glReadPixels.
constexpr int kWidth = 540, kHeight = 960;

engine::Color PixelAt(int x, int y) {
    unsigned char rgb[3] = {};
    glFinish();
    glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f};
}

// Clears and redraws the whole UI from the scene's present state without stepping it. Two calls
// around a change therefore differ only by that change, which the grid test relies on.
void Draw() {
    static engine::UiDrawer* drawer = new engine::UiDrawer({VELKARON_FONT_FILE, VELKARON_CJK_FONT_FILE});
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawer->Draw(kWidth, kHeight);
}

engine::Vector2 Centre(const engine::GameObject& go) {
    const engine::Rect r = go.GetComponent<engine::RectTransform>()->GetScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// Spreads a click over three frames: hover, press, release. The button acts within these frames,
// so callers can check the result as soon as this returns.
void Click(GameSceneFixture& game, engine::Vector2 at) {
    engine::Input::InjectMouseMove(at);
    game.scene.Step(GameSceneFixture::kFrame);
    engine::Input::InjectMouseButton(0, true);
    game.scene.Step(GameSceneFixture::kFrame);
    engine::Input::InjectMouseButton(0, false);
    game.scene.Step(GameSceneFixture::kFrame);
}

// Makes a real item through the game's own loot generation, so it can be equipped like one from a
// box. The pools controller must exist, so the scene has to be built first.
game::EquipItem* NewGun() {
    auto& pools = *game::EquipTypePoolsController::inst;
    // Template 201 has to be among the pools' prefabs, because the index found is used directly to
    // pick from the list.
    game::EquipItem* tmpl = pools.itemsPrefabs[static_cast<size_t>(pools.FindTemplateIndex(201))].Get();
    return pools.GenerateLoot(tmpl, 2, true)[0]->lootedItem.Get();
}

// Brings each test to the same point: an open window, the loot menu accepting clicks, empty
// equipment slots and one new gun as the only loot. The tests then hand items and cards to a
// collector and click. Members are destroyed from the last to the first, so the loot and the scene
// go before the window.
struct RevealWindow : ::testing::Test {
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        std::string error;
        ASSERT_TRUE(window.Open("test", kWidth, kHeight, false, error)) << error;
        engine::Screen::SetResolution(kWidth, kHeight);
        game = std::make_unique<GameSceneFixture>(5);
        game->scene.StepSeconds(1.2f);
        menu = game::LootBoxesMenuController::inst.Get();
        ASSERT_TRUE(menu->ShowUp());
        // ShowUp only starts the menu. Until CanClick is true a click would be lost, so the wait
        // comes before anything else.
        ASSERT_GE(game->StepUntil([&] { return menu->CanClick(); }), 0.0);
        // Empties the slots first, so that selectedInSlot in the tests can be set only by the
        // click under test and the gun has a free slot to go to.
        for (const auto& slot : game::EquipSlotsController::inst->equipSlots)
            if (slot && slot->selectedItem) game::EquipSlotsController::inst->DeselectThisItemFromAllSlots(slot->selectedItem.Get(), false);
        gun = NewGun();
        game::Loot loot(game::LootType::EQUIP, 0);
        loot.lootedItem = gun;
        pile = std::make_unique<game::UnitedLoot_EquipItem>(loot);
        // The list holds a plain pointer, so pile keeps the object alive for as long as the
        // collectors may read it.
        items.Add(pile.get());
    }
    engine::GameWindow window;
    // A pointer, so that the scene is built in SetUp after the window is open and the resolution
    // is set, not when the fixture is constructed.
    std::unique_ptr<GameSceneFixture> game;
    game::LootBoxesMenuController* menu = nullptr;
    game::EquipItem* gun = nullptr;
    std::unique_ptr<game::UnitedLoot_EquipItem> pile;
    game::MyList<game::UnitedLoot_EquipItem*> items{4};
    // Stays empty: the collectors take both kinds of loot, and these tests give them an item only.
    game::MyList<game::UnitedLoot_UpCard*> cards{4};
};

TEST_F(RevealWindow, AGridCellIsDrawnAndAClickOnItEquipsTheItem) {
    game::GridLootCollector& grid = *game::GridLootCollector::inst;
    ASSERT_TRUE(grid.TryToProcessUnitedLoot(items, cards));
    ASSERT_TRUE(grid.ShowUp());
    // The grid being on is not enough, as the menu can still be refusing clicks, so both are
    // awaited.
    ASSERT_GE(game->StepUntil([&] { return grid.flowChecker.currState == game::FlowChecker::FlowState::ON && menu->CanClick(); }), 0.0);
    game::LootHolderCell& cell = *grid.cellsByRows[0].cells[0];
    const engine::Vector2 at = Centre(cell.img_bg->GetGameObject());
    const engine::Vector2 probe{at.x - 30.0f, at.y - 40.0f};  // on the card, off its picture and texts
    Draw();
    const engine::Color shown = PixelAt(static_cast<int>(probe.x), static_cast<int>(probe.y));
    // The card's colour is not known in advance, so the same pixel is read with the grid and
    // without it. No frame is stepped in between, so nothing else can change the pixel.
    grid.GetGameObject().SetActive(false);
    Draw();
    const engine::Color hidden = PixelAt(static_cast<int>(probe.x), static_cast<int>(probe.y));
    // The grid has to be back before the click below, or there would be no cell to hit.
    grid.GetGameObject().SetActive(true);
    // The three channel differences are added up. A sum of 0.2 is 51 levels of 255 in total, well
    // above rounding noise.
    EXPECT_GT(std::abs(shown.r - hidden.r) + std::abs(shown.g - hidden.g) + std::abs(shown.b - hidden.b), 0.2f)
        << "the card is drawn over the screen";
    Click(*game, at);
    EXPECT_TRUE(gun->selectedInSlot);
}

TEST_F(RevealWindow, AListRowIsDrawnAndItsEquipButtonEquipsTheItem) {
    game::TotalLootCollector& list = *game::TotalLootCollector::inst;
    list.ProcessUnitedLoot(items, cards);
    ASSERT_TRUE(list.ShowUp());
    ASSERT_GE(game->StepUntil([&] { return list.flowChecker.currState == game::FlowChecker::FlowState::ON && menu->CanClick(); }), 0.0);
    // One pile was handed in, so its row is the first in the list.
    game::LootedListItem& row = *list.list_LLIs[0];
    const engine::GameObject& button = row.btn_equip->GetGameObject();
    const engine::Vector2 at = Centre(button);
    const engine::Rect r = button.GetComponent<engine::RectTransform>()->GetScreenRect();
    Draw();
    // Three pixels in from the lower-left corner is on the button's face but clear of its caption.
    const engine::Color c = PixelAt(static_cast<int>(r.x + 3.0f), static_cast<int>(r.y + 3.0f));
    const engine::Color want = button.GetComponent<engine::Image>()->color;
    EXPECT_NEAR(c.g, want.g, 0.08f) << "the green equip button, at its corner";
    EXPECT_NEAR(c.r, want.r, 0.08f);
    Click(*game, at);
    EXPECT_TRUE(gun->selectedInSlot);
    // Equipping also changes the row: its button switches to the remove variant, so the list
    // follows the item's state.
    EXPECT_TRUE(row.go_btnVar_remove->ActiveSelf());
}

TEST_F(RevealWindow, AClickOnTheGuaranteeBannerOpensItsDetailCard) {
    game::LootGuarantee& banner = *menu->lootGuarantee;
    // The banner comes on by itself with the menu and is not shown by the test, so the test only
    // waits for it.
    ASSERT_GE(game->StepUntil([&] { return banner.flowChecker.currState == game::FlowChecker::FlowState::ON; }), 0.0);
    Click(*game, Centre(*banner.go_banner));
    game::LootGuarantee_ItemScreen& card = *banner.itemScreen;
    // The card has to be fully on before it is drawn, since its panel is compared with its final
    // colour and its close button is clicked next.
    ASSERT_GE(game->StepUntil([&] { return card.flowChecker.currState == game::FlowChecker::FlowState::ON; }), 0.0);
    Draw();
    const engine::Rect r = card.GetComponent<engine::RectTransform>()->GetScreenRect();
    const engine::Color c = PixelAt(static_cast<int>(r.x + 6.0f), static_cast<int>(r.y + 6.0f));
    const engine::Color want = card.GetComponent<engine::Image>()->color;
    EXPECT_NEAR(c.b, want.b, 0.08f) << "the card's panel at its corner";
    Click(*game, Centre(card.btn_close->GetGameObject()));
    // The click has just ended, so the card is still on its way out. Waiting longer here would
    // find it past this state.
    EXPECT_EQ(card.flowChecker.currState, game::FlowChecker::FlowState::FLOW_TO_OFF);
}

}  // namespace
