/*
 * Drives the outfit menu as a player would, opening it with the spray button over an open
 * inventory and tapping the cells' buttons, then compares the flow state, the wallet and the saved
 * keys. Those keys are c_721d with type and id for the amount paid, c_733d with type for the worn
 * id, and c_732d with type and id for the seen state. Type 0 is ATTACH and type 1 is FACE. Coins,
 * cores and the tutorial flags are set directly, so a test has to set them before the tap that
 * reads them.
 */
#include "game/inventory/CustomizationMenu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/PlayerController.h"
#include "game/battle/PlayerRobot.h"
#include "game/inventory/customization/CustomizeButtonBase.h"
#include "game/services/IAP_Controller.h"
#include "game/ui/CountersGUI.h"
#include "game/services/VipPack.h"
#include "game/ui/OopsMsg.h"
#include "tests/game/inventory/customization/CustomizationFixture.h"

using game::CustomizationType;
using game::FlowChecker;
using State = game::FlowChecker::FlowState;

namespace {

constexpr int kCoinsAttach = 1;   // 1500 coins
constexpr int kAdsAttach = 2;     // 3 adverts
constexpr int kCoresAttach = 4;   // 40 cores
// Unlocked by a live subscription and not by an amount paid.
constexpr int kVipAttach = 8;

// Calls the handler directly, so neither the pointer's position nor the button's interactable flag
// plays a part. A failed ASSERT here leaves Tap alone: the failure is recorded and the calling
// test goes on.
void Tap(const engine::Ref<engine::GameObject>& button) {
    ASSERT_TRUE(button);
    auto* b = button->GetComponentInChildren<engine::Button>(true);
    ASSERT_TRUE(b && b->onClick);
    b->onClick();
}

}  // namespace

TEST(CustomizationMenu, SlidesUpAfterItsDelayAndDownBackToTheInventory) {
    CustomizationGame game;
    // The inventory has to be fully open first, since the spray button does nothing without it.
    ASSERT_TRUE(game.OpenInventory());
    auto& menu = CustomizationGame::Custom();
    game::SprayBtn::inst->OnClick();
    EXPECT_EQ(menu.flowChecker.currState, State::FLOW_TO_ON);
    // Checked before any frame is stepped: the click itself switches the preview on and lowers the
    // battle robot by 25.
    EXPECT_TRUE(CustomizationGame::Preview().active);
    EXPECT_FLOAT_EQ(game::PlayerController::inst->playerRobot->GetTransform().localPosition.y, -25.0f);
    const double opened = game.StepUntil([&] { return menu.flowChecker.currState == State::ON; });
    EXPECT_NEAR(opened, 0.38, 0.04);
    EXPECT_NEAR(menu.rt->anchoredPosition.y, 0.0f, 0.01f);
    // The two panels take turns, so the inventory has to be OFF by the time the outfit menu is ON.
    EXPECT_EQ(InventoryGame::Menu().flowChecker.currState, State::OFF);

    // The argument true closes the menu back into the inventory, which is why the inventory is
    // expected ON at the end.
    menu.HideDown(true);
    EXPECT_EQ(menu.flowChecker.currState, State::FLOW_TO_OFF);
    const double closed = game.StepUntil([&] { return menu.flowChecker.currState == State::OFF; });
    EXPECT_NEAR(closed, 0.18, 0.04);
    EXPECT_FALSE(menu.rt->GetGameObject().ActiveSelf());
    // The preview outlasts the panel, so its own end is awaited before checking that the robot is
    // back at height 0.
    game.StepUntil([] { return !CustomizationGame::Preview().active; }, 1.0);
    EXPECT_FALSE(CustomizationGame::Preview().GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(game::PlayerController::inst->playerRobot->GetTransform().localPosition.y, 0.0f);
    EXPECT_TRUE(game.StepUntilOn(InventoryGame::Menu().flowChecker));
}

TEST(CustomizationMenu, DoesNotOpenOverAMenuLessonOrWithoutTheInventoryOpen) {
    CustomizationGame game;
    // The first click comes before the inventory is opened, so the closed inventory is the reason
    // for this refusal.
    game::SprayBtn::inst->OnClick();
    EXPECT_EQ(CustomizationGame::Custom().flowChecker.currState, State::OFF) << "inventory closed";
    ASSERT_TRUE(game.OpenInventory());
    game::TutorialController::inst->pvpTutorialActive = true;  // any menu lesson
    game::SprayBtn::inst->OnClick();
    EXPECT_EQ(CustomizationGame::Custom().flowChecker.currState, State::OFF) << "menu lesson";
    // Cleared before the merge lesson is set, so that each refusal has one cause.
    game::TutorialController::inst->pvpTutorialActive = false;
    game::TutorialController::inst->mergeTutorialActive = true;
    game::SprayBtn::inst->OnClick();
    EXPECT_EQ(CustomizationGame::Custom().flowChecker.currState, State::OFF) << "merge lesson";
}

// Short of the price, the shop that is not there hid the tab bar and the menu was stuck; the
// toast says so and nothing changes.
TEST(CustomizationCell, CoinsAndCoresUnlockAtExactlyThePriceAndEquipWhileShortTheShopOpens) {
    struct Case { int id; bool cores; const char* why; };
    const Case cases[] = {{kCoinsAttach, false, "coins"}, {kCoresAttach, true, "cores"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Built anew for each case, so the coins case leaves no open panel or worn outfit to the
        // cores case.
        CustomizationGame game;
        ASSERT_TRUE(game.OpenCustomization());
        auto& cell = CustomizationGame::Cell(CustomizationType::ATTACH, c.id);
        // A reference to the static counter, so what the cell spends shows up in held without
        // reading it again.
        int& held = c.cores ? game::PlayerPrefsController::cores : game::PlayerPrefsController::golda;
        // One short of the price, for the coins outfit 1499 of 1500, must neither unlock nor take
        // anything.
        held = cell.price - 1;
        Tap(cell.go_unlockBtn);
        EXPECT_FALSE(cell.IsUnlocked());
        EXPECT_EQ(held, cell.price - 1) << "nothing spent";
        game::IAP_Controller& shop = *game::IAP_Controller::inst;
        EXPECT_TRUE(game.StepUntilOn(shop.flowChecker)) << "the shop sells what is missing";
        // The shop has to be closed again and reach OFF before the menu underneath can take the
        // next tap.
        shop.HideDown(false);
        EXPECT_GT(game.StepUntil([&] { return shop.flowChecker.currState == State::OFF; }), 0.0);
        EXPECT_TRUE(CustomizationGame::Custom().CanClick());

        held = cell.price;
        Tap(cell.go_unlockBtn);
        EXPECT_EQ(held, 0);
        EXPECT_TRUE(cell.IsUnlocked() && cell.IsEquipped());
        const std::string id = std::to_string(c.id);
        // The largest int stands in the paid amount's place once an outfit is unlocked, so a
        // partly paid outfit cannot be mistaken for a finished one.
        EXPECT_EQ(CustomizationGame::Saved("c_721d_0_" + id), 2147483647);
        EXPECT_EQ(CustomizationGame::Saved("c_733d_0"), c.id);
        // Seen is stored as -1. Saved answers -99 for a key that was not written, so the two
        // cannot be confused.
        EXPECT_EQ(CustomizationGame::Saved("c_732d_0_" + id), -1) << "equipped in the open menu: seen";
        EXPECT_FALSE(cell.go_unlockBtn->ActiveSelf());
        // The worn cell stands out by an outline 5 percent larger and by its own colour.
        EXPECT_FLOAT_EQ(cell.rt_bgOutline->GetTransform().localScale.x, 1.05f);
        EXPECT_EQ(cell.img_bgOutline->color, CustomizationGame::Custom().color_cell_unlocked_selected);
    }
}

TEST(CustomizationCell, ThreeWatchedAdvertsUnlockAndEquipWithProgressBetween) {
    CustomizationGame game;
    ASSERT_TRUE(game.OpenCustomization());
    auto& cell = CustomizationGame::Cell(CustomizationType::ATTACH, kAdsAttach);
    ASSERT_EQ(cell.price, 3);
    game::PlayerPrefsController::skipits = 0;
    auto* adverts = engine::Services::GetLocalAdverts();

    adverts->rewardedSeconds = 2.0;  // closed too early: counts nothing
    Tap(cell.go_unlockBtn);
    // The condition is never true, so this simply lets 2.5 seconds pass, enough for the 2 second
    // advert to close.
    game.StepUntil([] { return false; }, 2.5);
    EXPECT_EQ(cell.paidAmount, 0);

    adverts->rewardedSeconds = 4.0;
    // The toast counts what is left and the price label what is done: after the first view 3 - 1 =
    // 2 remain and the label reads 1/3.
    const char* toasts[] = {"2 还差 广告解锁！", "1 还差 广告解锁！"};
    const char* counters[] = {"1/3", "2/3"};
    for (int view = 0; view < 2; ++view) {
        Tap(cell.go_unlockBtn);
        // A negative result would mean that the time ran out before the view was counted.
        ASSERT_GE(game.StepUntil([&] { return cell.paidAmount == view + 1; }), 0.0);
        EXPECT_EQ(game::OopsMsg::inst->txt->text, toasts[view]);
        EXPECT_EQ(cell.text_unlockPrice->text, counters[view]);
        // Progress is saved after each view as the plain number of views, here 1 and then 2.
        EXPECT_EQ(CustomizationGame::Saved("c_721d_0_2"), view + 1);
        EXPECT_FALSE(cell.IsEquipped());
        game.scene.Step();  // the next advert loads a frame after the close
    }
    // The third view brings the paid amount to the price of 3, so this one unlocks and equips the
    // outfit in place of another progress toast.
    Tap(cell.go_unlockBtn);
    ASSERT_GE(game.StepUntil([&] { return cell.IsUnlocked(); }), 0.0);
    EXPECT_TRUE(cell.IsEquipped());
    EXPECT_EQ(CustomizationGame::Saved("c_733d_0"), kAdsAttach);
    EXPECT_TRUE(InventoryGame::Logged("RV_customization_unlock_module_cape"));

    // With no advert to show, a tap must give the excuse toast and leave the progress at 0.
    adverts->rewardedAvailable = false;
    auto& face = CustomizationGame::Cell(CustomizationType::FACE, 2);
    // The face cells belong to the second tab, so it is pressed before one of them is tapped.
    CustomizationGame::Custom().tabsButtons[1]->Press(true);
    Tap(face.go_unlockBtn);
    EXPECT_EQ(game::OopsMsg::inst->txt->text, game::OopsMsg::inst->ADS_OOPS);
    EXPECT_EQ(face.paidAmount, 0);
}

TEST(CustomizationCell, ASubscriptionOutfitAsksForTheOfferUntilTheSubscriptionIsLive) {
    CustomizationGame game;
    ASSERT_TRUE(game.OpenCustomization());
    auto& cell = CustomizationGame::Cell(CustomizationType::ATTACH, kVipAttach);
    EXPECT_FALSE(cell.IsUnlocked());
    Tap(cell.go_unlockBtn);
    EXPECT_EQ(game::VipPack::inst->flowChecker.currState, game::FlowChecker::FlowState::FLOW_TO_ON) << "the promotion opens";
    EXPECT_TRUE(game::VipPack::inst->forceToShowUpPromo);
    // The cell reads this flag when asked, so it counts as unlocked at once, with no tap and
    // nothing paid.
    game::VipPack::inst->subscriptionAlive = true;
    EXPECT_TRUE(cell.IsUnlocked());
    // Brings the cell's buttons in line with the new state: the unlock button goes and the select
    // button can be used.
    cell.Prepare();
    EXPECT_FALSE(cell.go_unlockBtn->ActiveSelf());
    EXPECT_TRUE(cell.btn_select->interactable);
}

TEST(CustomizationMenu, LeavingATabAndClosingTheMenuSeeEveryOutfitAndClearTheBadge) {
    CustomizationGame game;
    using P = game::PlayerPrefsController;
    // Marks one outfit on each of two tabs before the inventory opens, so the badge on the spray
    // button has something to report.
    P::SetOutfitUnseenState(CustomizationType::ATTACH, 0, true, true);
    P::SetOutfitUnseenState(CustomizationType::FACE, 0, true, true);
    ASSERT_TRUE(game.OpenInventory());
    EXPECT_TRUE(CustomizationGame::Custom().HasAtLeastOneUnseenSkin());
    EXPECT_TRUE(game::SprayBtn::inst->go_notification->ActiveSelf());
    game::SprayBtn::inst->OnClick();
    ASSERT_TRUE(game.StepUntilOn(CustomizationGame::Custom().flowChecker));
    auto& cell = CustomizationGame::Cell(CustomizationType::ATTACH, 0);
    EXPECT_TRUE(cell.go_notification->ActiveSelf()) << "unlocked and unseen";

    // Changing tabs marks the outfits of the tab being left. Those of the new tab stay unseen
    // until it is left in turn or the menu closes.
    CustomizationGame::Custom().tabsButtons[1]->Press(false);
    EXPECT_FALSE(P::CheckIfOutfitIsUnseen(CustomizationType::ATTACH, 0)) << "left tab";
    EXPECT_TRUE(P::CheckIfOutfitIsUnseen(CustomizationType::FACE, 0)) << "the tab being looked at";
    EXPECT_EQ(CustomizationGame::Custom().currTab, CustomizationGame::Custom().tabsButtons[1]);

    // Closing does the same for the tab still open, which leaves nothing unseen and clears the
    // spray button's badge.
    ASSERT_TRUE(game.CloseCustomization());
    EXPECT_FALSE(CustomizationGame::Custom().HasAtLeastOneUnseenSkin());
    EXPECT_EQ(CustomizationGame::Saved("c_732d_1_0"), -1);
    EXPECT_FALSE(game::SprayBtn::inst->go_notification->ActiveSelf());
}

TEST(CustomizationMenu, FindsCellsByIdOrAtRandomAndKnowsTheBodyReplacingAttachments) {
    CustomizationGame game;
    auto& menu = CustomizationGame::Custom();
    EXPECT_EQ(menu.GetCell(CustomizationType::COLOR, 3)->outfitID, 3);
    // An unknown id gives null, so a caller with an id from outside has to check the result.
    EXPECT_EQ(menu.GetCell(CustomizationType::COLOR, 99), nullptr);
    // The id -1 asks for a random cell. The queued draw of 5 makes the choice predictable: the
    // cell at index 5 of the type's list.
    engine::Random::QueueIntDraws({5});
    EXPECT_EQ(menu.GetCell(CustomizationType::FACE, -1), (*menu.GetCellsOfType(CustomizationType::FACE))[5].Get());
    // The ids 10 and 14 lie just outside the range 11 to 13 that replaces the body, so both of its
    // ends are checked.
    for (int id : {10, 14, 0}) EXPECT_TRUE(game::CustomizationMenu::IsDefaultRobotBody(id)) << id;
    for (int id : {11, 12, 13}) EXPECT_FALSE(game::CustomizationMenu::IsDefaultRobotBody(id)) << id;
}

// The panel is left to its first need: the badges ask the outfit ids alone, and both the first
// show and a direct look-up find the cells built and working.
TEST(CustomizationMenu, BuildsItsPanelOnTheFirstShowOrLookUpOnly) {
    using P = game::PlayerPrefsController;
    // Runs once for each way of reaching the panel, with a new scene, because a panel can be built
    // for the first time only once per scene.
    for (const bool showFirst : {true, false}) {
        SCOPED_TRACE(showFirst ? "shown first" : "looked up first");
        CustomizationGame game;
        auto& menu = CustomizationGame::Custom();
        EXPECT_TRUE(menu.panel.Pending());
        EXPECT_FALSE(menu.rt) << "no panel at start-up";
        P::SetOutfitUnseenState(CustomizationType::FACE, 3, true, true);
        EXPECT_TRUE(menu.HasAtLeastOneUnseenSkin());
        menu.MarkAllSeen();
        // The seen state lives in the saved preferences, which is why it can be changed while
        // there are no cells.
        EXPECT_FALSE(P::CheckIfOutfitIsUnseen(CustomizationType::FACE, 3));
        EXPECT_TRUE(menu.panel.Pending()) << "the badge needs no cell";

        if (showFirst) {
            ASSERT_TRUE(game.OpenCustomization());
        }
        // In the second round this look-up is what builds the panel; in the first the opening has
        // already done so.
        game::CustomizationCell* cell = menu.GetCell(CustomizationType::ATTACH, kCoinsAttach);
        ASSERT_TRUE(cell);
        EXPECT_FALSE(menu.panel.Pending());
        // A panel built by a look-up must stay hidden, or asking for a cell would put the menu on
        // the screen.
        EXPECT_EQ(menu.rt->GetGameObject().ActiveSelf(), showFirst) << "built hidden until shown";
        // The pools and the id lists go together by index, so equal lengths are asserted before
        // the loop uses one index for both.
        ASSERT_EQ(menu.cellsPools.size(), menu.outfitIDsByPool.size());
        for (size_t k = 0; k < menu.cellsPools.size(); ++k)
            EXPECT_EQ(menu.cellsPools[k]->cells.size(), menu.outfitIDsByPool[k].second.size());
        ASSERT_TRUE(cell->text_unlockPrice && cell->btn_select);
        EXPECT_EQ(cell->text_unlockPrice->text, "1500");
        // Opens the menu in the round that began with the look-up, so the purchase below runs in
        // an open menu both times.
        if (!showFirst) {
            ASSERT_TRUE(game.OpenCustomization());
        }
        game::PlayerPrefsController::golda = cell->price;
        Tap(cell->go_unlockBtn);
        EXPECT_TRUE(cell->IsUnlocked() && cell->IsEquipped());
    }
}

// The preview as the outfit menu's camera frames it: whole, in the middle, between the counters
// and the highest of the panel's boxes (its tabs, cells and prices).
TEST(CustomizationMenu, TheCameraFramesTheWholeRobotAboveThePanel) {
    CustomizationGame game;
    ASSERT_TRUE(game.OpenCustomization());
    game.scene.StepSeconds(1.0f);
    const InventoryGame::ViewBox robot = game.ViewBoxOf("PlayerCustomizer");
    const float height = static_cast<float>(engine::Screen::Height());
    float panelTop = 0.0f;
    // Walks the panel's tree with a stack of its own, beginning at the panel's root.
    std::vector<const engine::Transform*> open{&CustomizationGame::Custom().rt->GetTransform()};
    while (!open.empty()) {
        const engine::Transform* at = open.back();
        open.pop_back();
        // Children are pushed after this check, so a hidden object drops out together with all
        // that hangs below it.
        if (!at->GetGameObject().ActiveSelf()) continue;
        // A child may reach above the panel's own rectangle, so the highest edge of all visible
        // boxes counts.
        if (const auto* box = at->GetGameObject().GetComponent<engine::RectTransform>())
            panelTop = std::fmax(panelTop, box->GetScreenRect().YMax() / height);
        for (const engine::Transform* child : at->Children()) open.push_back(child);
    }
    const engine::Rect counters = game::CountersGUI::inst->rt->GetScreenRect();
    EXPECT_GT(robot.bottom, panelTop) << "the feet above the panel";
    EXPECT_LT(robot.top, counters.YMin() / height) << "under the counters";
    // Also fails when the preview drew no shapes, since the empty box gives 0 - 1 = -1.
    EXPECT_GT(robot.top - robot.bottom, 0.3f) << "big enough to read";
    // The menus' camera sways 2.5 degrees either way.
    EXPECT_NEAR(robot.CentreX(), 0.5f, 0.12f);
    EXPECT_GT(robot.left, 0.0f);
    EXPECT_LT(robot.right, 1.0f);
}
