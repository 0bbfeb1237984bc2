// The inventory panel and its card list: the slide with the camera's inventory pose, the order
// of the cards, the fills with their badges, the shrink before a view switch, the staggered
// pop-in and the fit of an empty list.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PrimitiveShapes.h"
#include "engine/render/Renderer.h"
#include "game/battle/equipment/TotalDMG.h"

#include "game/battle/MainCamera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TweenController.h"
#include "game/inventory/FlaskBtn.h"
#include "tests/game/inventory/InventoryFixture.h"

namespace {

using FS = game::FlowChecker::FlowState;
using Pose = game::MainCamera::PositionState;

// Keeps the order of siblingItemsList, so the first entry is the first visible card. The result is
// a separate vector, which lets a caller hide cards while looping over it.
std::vector<game::EquipItem*> ShownCards() {
    std::vector<game::EquipItem*> out;
    for (const auto& card : InventoryGame::List().siblingItemsList)
        if (card && card->GetGameObject().ActiveSelf()) out.push_back(card.Get());
    return out;
}

TEST(InventoryMenu, SlidesUpWithTheCameraAndDownBackToThePreparePose) {
    InventoryGame game;
    game::InventoryMenu& menu = InventoryGame::Menu();
    // deltaY is the way from the hidden to the shown height, so the end of the slide can be worked
    // out before it starts.
    const float shownY = menu.hiddenY + menu.deltaY;
    EXPECT_FALSE(InventoryGame::Shown(menu.go_innerWrapper)) << "closed at start";
    menu.ShowUp(false);
    EXPECT_EQ(menu.flowChecker.currState, FS::FLOW_TO_ON);
    EXPECT_EQ(game::MainCamera::inst->positionState, Pose::INVENTORY);
    EXPECT_TRUE(InventoryGame::Shown(menu.go_innerWrapper));
    // StepUntil returns the seconds it took, and the tolerance is two frames at 60 per second:
    // about 0.197 to 0.263 passes.
    EXPECT_NEAR(game.StepUntil([&] { return menu.flowChecker.currState == FS::ON; }), 0.23, 2.0 / 60.0);
    EXPECT_FLOAT_EQ(menu.rt->anchoredPosition.y, shownY);

    // The item screen has to be open before the panel closes, or finding it OFF at the end would
    // prove nothing.
    ASSERT_TRUE(game.OpenScreen(InventoryGame::Owned(InventoryGame::kHammer)));
    // The first call moves the flow out of ON, which is why the same call right after it is
    // refused.
    EXPECT_TRUE(menu.HideDown(false));
    EXPECT_FALSE(menu.HideDown(false)) << "only while ON";
    EXPECT_EQ(game::MainCamera::inst->positionState, Pose::PREPARE);
    EXPECT_NEAR(game.StepUntil([&] { return menu.flowChecker.currState == FS::OFF; }), 0.23, 2.0 / 60.0);
    EXPECT_FLOAT_EQ(menu.rt->anchoredPosition.y, menu.hiddenY);
    EXPECT_EQ(InventoryGame::Screen().flowChecker.currState, FS::OFF) << "the item screen closed with it";
    EXPECT_FALSE(InventoryGame::Shown(menu.go_innerWrapper));
}

// With a full first row the flask still takes its own taps: no card lies over it.
TEST(InventoryMenu, TheFlaskStaysClearOfTheCardsOfAFullList) {
    InventoryGame game;
    // Four rounds of three items give 12 cards, with the rarity going 1, 2, 1, 2 over the rounds.
    for (int i = 0; i < 4; ++i)
        for (int uid : {InventoryGame::kHammer, InventoryGame::kStormGun, InventoryGame::kBulwark})
            InventoryGame::Give(uid, 1 + i % 2);
    ASSERT_TRUE(game.OpenInventory());
    game.scene.StepSeconds(1.5f);  // the cards' staggered pop-in
    const engine::RectTransform* flask =
        game::FlaskBtn::inst->img_whiteBG->GetGameObject().GetComponent<engine::RectTransform>();
    const engine::Rect f = flask->GetScreenRect();
    // Guards the loop below, which would pass without checking anything if no card were shown.
    ASSERT_GE(ShownCards().size(), 12u);
    for (game::EquipItem* card : ShownCards()) {
        const engine::Rect c = card->GetGameObject().GetComponent<engine::RectTransform>()->GetScreenRect();
        // Two boxes are apart when one ends before the other begins on either axis. Touching edges
        // count as apart: a card over x 0..100 and a flask over 100..150 pass.
        const bool apart = c.XMax() <= f.XMin() || f.XMax() <= c.XMin() || c.YMax() <= f.YMin() || f.YMax() <= c.YMin();
        EXPECT_TRUE(apart) << card->GetGameObject().name << " at " << c.x << "," << c.y << " over the flask at " << f.x
                           << "," << f.y;
    }
}

// The player's robot as the inventory's camera frames it: whole between the damage badge under
// the counters and the panel's top edge, and in the middle between the slots.
TEST(InventoryMenu, TheCameraFramesTheWholeRobotAboveThePanel) {
    InventoryGame game;
    ASSERT_TRUE(game.OpenInventory());
    // Leaves the camera a second after the panel is ON before its picture is measured.
    game.scene.StepSeconds(1.0f);
    // The names bind to the members of ViewBox in the order they are declared, so reordering that
    // struct would swap the edges here without an error.
    const auto [left, right, bottom, top] = game.ViewBoxOf("PlayerRobot");
    // Interface rectangles are in screen units while the view box runs from 0 to 1, so they are
    // divided by the height before comparing: 960 of 1920 becomes 0.5.
    const float height = static_cast<float>(engine::Screen::Height());
    const engine::Rect panel = InventoryGame::Menu().rt->GetScreenRect();
    const engine::Rect badge = InventoryGame::Slots().totalDmg->GetGameObject().GetComponent<engine::RectTransform>()->GetScreenRect();
    // The feet may reach below the panel's edge by 2 percent of the screen height.
    EXPECT_GT(bottom, panel.YMax() / height - 0.02f) << "the feet at the panel's edge at most";
    EXPECT_LT(top, badge.YMin() / height) << "under the damage badge";
    EXPECT_GT(top - bottom, 0.3f) << "big enough to read";
    // The menus' camera sways 2.5 degrees either way.
    EXPECT_NEAR((left + right) * 0.5f, 0.5f, 0.12f);
    EXPECT_GT(left, 0.0f);
    EXPECT_LT(right, 1.0f);
}

TEST(InventoryMenu, TheCustomizationSwitchLeavesTheCameraWhereItIs) {
    InventoryGame game;
    // Compares with the pose found at the start and not with a named one, so the test holds
    // whatever pose the scene begins in.
    const Pose before = game::MainCamera::inst->positionState;
    InventoryGame::Menu().ShowUp(true);
    EXPECT_EQ(game::MainCamera::inst->positionState, before);
    ASSERT_TRUE(game.StepUntilOn(InventoryGame::Menu().flowChecker));
    EXPECT_TRUE(InventoryGame::Menu().HideDown(true));
    EXPECT_EQ(game::MainCamera::inst->positionState, before);
}

TEST(ItemsScrollListController, CardsStandByRarityDescendingThenByBaseId) {
    InventoryGame game;
    // The items arrive out of their final order, with rarities 1, 3, 2, 2, so a list that merely
    // appended them would fail.
    InventoryGame::Give(InventoryGame::kStormGun, 1);
    game::EquipItem* topHammer = InventoryGame::Give(InventoryGame::kHammer, 3);
    game::EquipItem* bulwark = InventoryGame::Give(InventoryGame::kBulwark, 2);
    game::EquipItem* rareHammer = InventoryGame::Give(InventoryGame::kHammer, 2);
    const auto& list = InventoryGame::List().siblingItemsList;
    // Written as i + 1 < size because size() - 1 would wrap to a huge value for an empty list.
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        const game::EquipItem& a = *list[i];
        const game::EquipItem& b = *list[i + 1];
        // Equal ids are allowed next to each other, since several copies of one item can share a
        // rarity.
        EXPECT_TRUE(a.currRarityLevel() > b.currRarityLevel() ||
                    (a.currRarityLevel() == b.currRarityLevel() && a.Item_Unique_ID <= b.Item_Unique_ID))
            << i;
        // The order in the scene must match the order in the list, because the list alone does not
        // decide where a card stands.
        EXPECT_EQ(a.GetTransform().GetSiblingIndex(), static_cast<int>(i));
    }
    // Rarity 3 comes first. The two items of rarity 2 then go by id, the hammer's 101 before the
    // bulwark's 302.
    EXPECT_EQ(list[0].Get(), topHammer);
    EXPECT_EQ(list[1].Get(), rareHammer);
    EXPECT_EQ(list[2].Get(), bulwark);
}

TEST(ItemsScrollListController, OpeningShowsUnlockedUnwornCardsWithSavedNewBadgesAndClosingSeesThemAll) {
    InventoryGame game;
    game::EquipItem* fresh = InventoryGame::Give(InventoryGame::kBulwark);
    game::EquipItem* seen = InventoryGame::Give(InventoryGame::kStormGun);
    // The flag is cleared before the panel opens, so that the opening finds one seen and one
    // unseen card to tell apart.
    game::PlayerPrefsController::SetEquipItemUnseenState(seen->itemID_tuple, false);
    game::EquipItem* worn = InventoryGame::Give(InventoryGame::kGreatsword);
    InventoryGame::Slots().FindAndUseSlotForItem(worn, false);
    ASSERT_TRUE(game.OpenInventory());
    for (const auto& card : InventoryGame::List().siblingItemsList) {
        // The expectation comes from the state of the card itself, so the items the scene starts
        // with are covered along with the three given here.
        const bool expected = card->IsUnlocked() && !card->selectedInSlot;
        EXPECT_EQ(card->GetGameObject().ActiveSelf(), expected) << card->itemName;
        EXPECT_FLOAT_EQ(card->GetTransform().localScale.x, 1.0f);
    }
    EXPECT_TRUE(InventoryGame::Shown(fresh->go_notificationNewItem));
    EXPECT_FALSE(InventoryGame::Shown(seen->go_notificationNewItem));
    EXPECT_FALSE(worn->GetGameObject().ActiveSelf());

    InventoryGame::Menu().HideDown(false);
    // Lets the close run to its end before the saved flags are read.
    game.StepUntil([] { return InventoryGame::Menu().flowChecker.currState == FS::OFF; });
    EXPECT_FALSE(game::PlayerPrefsController::CheckIfEquipItemIsUnseen(fresh->itemID_tuple));
    // The worn item had no visible card in the list, yet closing marks it as seen as well.
    EXPECT_FALSE(game::PlayerPrefsController::CheckIfEquipItemIsUnseen(worn->itemID_tuple));
}

TEST(ItemsScrollListController, ASwitchOfViewShrinksTheCardsFirstUnlessNoneShows) {
    InventoryGame game;
    // Gives the list unworn cards, so there is something visible to shrink.
    for (int i = 0; i < 3; ++i)
        InventoryGame::Give(InventoryGame::kBulwark);
    ASSERT_TRUE(game.OpenInventory());
    game::ItemsScrollListController& list = InventoryGame::List();
    game::EquipItem* card = ShownCards().at(0);
    list.ToggleItems_ForInvMenu();
    // Stops in the middle of the shrink: the scale must have left 1 without reaching 0, and about
    // 0.1 seconds must then remain, which makes about 0.2 in all.
    game.scene.StepSeconds(0.1f);
    EXPECT_LT(card->GetTransform().localScale.x, 0.9f);
    EXPECT_GT(card->GetTransform().localScale.x, 0.0f);
    EXPECT_NEAR(game.StepUntil([&] { return !list.tween_hideDown.IsActive(); }), 0.1, 2.0 / 60.0);

    // Hides the cards by hand, so the next switch finds nothing to shrink and has to fill the list
    // in the same call.
    for (game::EquipItem* c : ShownCards())
        c->GetGameObject().SetActive(false);
    list.ToggleItems_ForInvMenu();
    EXPECT_FALSE(list.tween_hideDown.IsActive());
    EXPECT_FALSE(ShownCards().empty()) << "filled at once";
}

TEST(ItemsScrollListController, CardsPopInOneAfterAnotherEvery28Milliseconds) {
    InventoryGame game;
    // Worn items have no card in the list, so taking them off first makes the number of cards
    // depend on owned items alone.
    InventoryGame::UnequipAll();
    // Adds one item at a time and refills the list after it, because a new card counts as shown
    // only once the list has been prepared.
    while (ShownCards().size() < 10) {
        InventoryGame::Give(InventoryGame::kBulwark);
        InventoryGame::List().PrepareItemsList_forInvMenu_onShowUp();
    }
    std::vector<game::EquipItem*> cards = ShownCards();
    ASSERT_EQ(cards.size(), 10u);
    game.scene.Step(0.001f);  // a tween started between frames takes its first step with the last delta
    InventoryGame::List().PrepareItemsList_forInvMenu();
    // A value of -1 marks a card that has not begun to grow; the first time its scale is above 0
    // is then kept.
    std::vector<double> started(cards.size(), -1.0);
    const double t0 = game.Now();
    while (game.Now() - t0 < 0.5) {
        // Steps of one millisecond are fine enough to tell starts 28 milliseconds apart.
        game.scene.Step(0.001f);
        for (size_t i = 0; i < cards.size(); ++i)
            if (started[i] < 0.0 && cards[i]->GetTransform().localScale.x > 0.0f) started[i] = game.Now() - t0;
    }
    ASSERT_GE(started.front(), 0.0);
    // Ten cards have nine gaps between them: 9 x 0.028 = 0.252 seconds from the first start to the
    // last.
    EXPECT_NEAR(started.back() - started.front(), 0.252, 0.0025);
    for (size_t i = 1; i < cards.size(); ++i)
        EXPECT_GT(started[i], started[i - 1]);
}

TEST(ItemsScrollListController, AnEmptyListFitsItsContentToHeightTen) {
    InventoryGame game;
    // Hides the cards without opening the panel, so the routine below is tested alone.
    for (const auto& card : InventoryGame::List().siblingItemsList)
        card->GetGameObject().SetActive(false);
    game::TweenController::inst->StartRoutine(InventoryGame::List().FitRectCourotine());
    // The fitting is a coroutine, so it needs frames to run before the height can be read.
    game.scene.StepFrames(3);
    EXPECT_FLOAT_EQ(InventoryGame::List().rt->sizeDelta.y, 10.0f);
}

}  // namespace
