// The merge: the groups of three, the picks with their refusals and the automatic fill, the
// kept item, the timeline of the merge and what it saves, and a merged item that a restart
// rebuilds with exactly the specs the preview showed and the merge gave.
#include <gtest/gtest.h>

#include <vector>

#include "game/battle/equipment/EquipmentSpec.h"
#include "game/enemies/EnemyController.h"
#include "game/inventory/FlaskBtn.h"
#include "game/inventory/MergeItemSlot.h"
#include "game/inventory/MergeSpecsController.h"
#include "game/ui/OopsMsg.h"
#include "tests/game/inventory/InventoryFixture.h"

namespace {

using FS = game::FlowChecker::FlowState;
constexpr int kAxe = 103;  // its specs' steps grow with their level

// Drives the merge the way a player does: items are given first, then the inventory is opened and
// the flask button pressed. The getters read the live panel, so each call reflects the picks made
// so far.
struct MergeGame : InventoryGame {
    // The result keeps the order of giving. Tests rely on it when they give each copy its own
    // level or price by index.
    std::vector<game::EquipItem*> GiveMany(int uid, int rarity, int count) {
        std::vector<game::EquipItem*> out;
        for (int i = 0; i < count; ++i)
            out.push_back(Give(uid, rarity));
        return out;
    }
    bool OpenMerge() {
        // An inventory that fails to open ends the helper here, so the caller's ASSERT_TRUE stops
        // the test before the flask button is pressed.
        if (!OpenInventory()) return false;
        game::FlaskBtn::inst->OnClick();
        return StepUntilOn(Merge().flowChecker);
    }
    // Positions match the slots: index 0 is the first pick, and a slot without an item gives
    // nullptr instead of being left out. A released pick therefore leaves a gap and does not shift
    // the others.
    static std::vector<game::EquipItem*> Incoming() {
        std::vector<game::EquipItem*> out;
        for (const auto& slot : Merge().mSlots_incoming)
            out.push_back(slot->hasItem ? slot->itemToMerge.Get() : nullptr);
        return out;
    }
    // The resulting slot does not exist until the panel is built, so call this only after the
    // first show or the first pick.
    static game::EquipItem* Kept() { return Merge().mSlot_resulting->itemToMerge.Get(); }
    static std::string Toast() { return game::OopsMsg::inst->txt->text; }
};

// Five axes are given, but only the three at rarity 2 form a group. The two at rarity 1 must not
// be added to them, so the expected count is 1 and not 2.
TEST(MergeSystem, AGroupNeedsThreeInstancesOfOneBaseAtOneRarity) {
    MergeGame game;
    std::vector<game::EquipItem*> rare = game.GiveMany(kAxe, 2, 3);
    std::vector<game::EquipItem*> common = game.GiveMany(kAxe, 1, 2);
    ASSERT_TRUE(game.OpenInventory());
    EXPECT_EQ(InventoryGame::Merge().mergeableGroupsCurrCount, 1);
    EXPECT_TRUE(InventoryGame::Shown(game::FlaskBtn::inst->notif_canMerge));
    EXPECT_TRUE(game::PlayerPrefsController::mergeUnlocked);
    game::FlaskBtn::inst->OnClick();
    ASSERT_TRUE(game.StepUntilOn(InventoryGame::Merge().flowChecker));
    // With nothing picked yet, the list narrows to cards that belong to a full group. The common
    // axes are one short and the hammer has no group, so their cards are hidden.
    for (game::EquipItem* item : rare)
        EXPECT_TRUE(item->GetGameObject().ActiveSelf());
    for (game::EquipItem* item : common)
        EXPECT_FALSE(item->GetGameObject().ActiveSelf());
    EXPECT_FALSE(InventoryGame::Owned(InventoryGame::kHammer)->GetGameObject().ActiveSelf());
}

// A card still for sale counts for no group: two bought and one priced are not three, so no
// badge and no lesson promise a merge the panel could never fill.
TEST(MergeSystem, AnItemStillForSaleCountsForNoGroup) {
    MergeGame game;
    std::vector<game::EquipItem*> axes = game.GiveMany(kAxe, 2, 3);
    // The axe is priced at 500 with nothing paid, which takes it out of the count: 3 owned minus 1
    // unpaid leaves 2, below the three a group needs.
    axes[0]->Price = 500;
    axes[0]->paidAmount = 0;
    ASSERT_TRUE(game.OpenInventory());
    EXPECT_FALSE(InventoryGame::Merge().CheckMergeAvailable());
    EXPECT_EQ(InventoryGame::Merge().mergeableGroupsCurrCount, 0);
    // Paying the full price is enough to bring the axe back into the count. CheckMergeAvailable
    // counts afresh on every call, so the inventory need not be reopened.
    axes[0]->paidAmount = 500;
    EXPECT_TRUE(InventoryGame::Merge().CheckMergeAvailable());
}

// The panel's parts wait for their first need; the groups and the badges need none of them,
// and both the first show and a direct pick before any show find them built and working.
TEST(MergeSystem, BuildsItsPanelOnTheFirstShowOrPickOnly) {
    // Each way in gets its own game, because a panel that has been built once would no longer be
    // pending for the second case.
    for (const bool showFirst : {true, false}) {
        SCOPED_TRACE(showFirst ? "shown first" : "picked first");
        MergeGame game;
        std::vector<game::EquipItem*> three = game.GiveMany(kAxe, 1, 3);
        game::MergeSystem& merge = InventoryGame::Merge();
        ASSERT_TRUE(game.OpenInventory());
        // The inventory is already open and the badge already lit at this point, so the group
        // count below must come from the items alone and not from the slots.
        EXPECT_TRUE(merge.panel.Pending());
        EXPECT_FALSE(merge.mSlot_resulting) << "no slots at start-up";
        EXPECT_EQ(merge.mergeableGroupsCurrCount, 1);
        EXPECT_TRUE(InventoryGame::Shown(game::FlaskBtn::inst->notif_canMerge));
        if (showFirst) {
            game::FlaskBtn::inst->OnClick();
            ASSERT_TRUE(game.StepUntilOn(merge.flowChecker));
            EXPECT_FALSE(merge.panel.Pending()) << "the show built it";
            EXPECT_TRUE(InventoryGame::Shown(merge.btnVar_close));
        }
        EXPECT_TRUE(merge.TryToAddItem(three[0]));
        EXPECT_FALSE(merge.panel.Pending());
        ASSERT_TRUE(merge.mSlot_resulting);
        // All three axes have the same level, so the tie goes to the picked one: it fills the
        // first incoming slot and is also the item that will remain.
        EXPECT_EQ(MergeGame::Kept(), three[0]);
        EXPECT_EQ(MergeGame::Incoming()[0], three[0]);
        // The preview has one row for each upgradeable spec of the kept item, so the row count
        // follows that item and is not fixed.
        EXPECT_EQ(merge.mSpecsControllers_curr.Count(), static_cast<int>(three[0]->upgradeableSpecs.size()));
        // A pick needs the slots but must not bring the panel on screen. Only the show activates
        // the object, so in the second case it stays inactive with its slots filled.
        EXPECT_EQ(merge.GetGameObject().ActiveSelf(), showFirst) << "built hidden until shown";
    }
}

TEST(MergeSystem, APickFillsTheGroupAndRefusesAFourthOrAnotherRarity) {
    MergeGame game;
    std::vector<game::EquipItem*> four = game.GiveMany(kAxe, 1, 4);
    game::EquipItem* other = game.Give(kAxe, 2);
    ASSERT_TRUE(game.OpenMerge());
    game::MergeSystem& merge = InventoryGame::Merge();
    EXPECT_TRUE(InventoryGame::Shown(merge.btnVar_close));
    EXPECT_FALSE(InventoryGame::Shown(merge.go_btnMerge));
    // This goes through the card's own handler and not through TryToAddItem, so the path from the
    // list to the merge is covered too. The tapped axe takes slot 0 and two others of rarity 1 are
    // added automatically.
    four[1]->btn_itemClickedBtn->onClick();  // a tap on the card
    for (game::EquipItem* item : MergeGame::Incoming())
        EXPECT_NE(item, nullptr);
    EXPECT_EQ(MergeGame::Incoming()[0], four[1]);
    EXPECT_TRUE(InventoryGame::Shown(merge.go_btnMerge)) << "three filled at once";
    EXPECT_TRUE(InventoryGame::Shown(merge.btnVar_reset));
    // The close button gives way to the reset button while picks are held, so the two are never
    // expected together here.
    EXPECT_FALSE(InventoryGame::Shown(merge.btnVar_close));

    // The predicate never holds, so this steps the scene for the full half second.
    game.StepUntil([] { return false; }, 0.5);  // the list's switch to the picked item's view
    game::EquipItem* fourth = nullptr;
    // The automatic fill decides which two axes join the tapped one, so the one left over is found
    // by asking the merge and not by its index.
    for (game::EquipItem* item : four)
        if (!merge.CheckSelectedInMsolt(item)) fourth = item;
    ASSERT_NE(fourth, nullptr);
    EXPECT_TRUE(fourth->GetGameObject().ActiveSelf());
    fourth->btn_itemClickedBtn->onClick();
    EXPECT_EQ(MergeGame::Toast(), "Can't add more items");
    EXPECT_FALSE(merge.CheckSelectedInMsolt(fourth));
    // The group is full here as well, yet the toast names the item and not the lack of room. The
    // rarity must therefore be checked before the free slots, or this would repeat the previous
    // message.
    EXPECT_FALSE(merge.TryToAddItem(other));
    EXPECT_EQ(MergeGame::Toast(), "Can't merge this item");
}

// Levels 5, 9 and 9 give two candidates for the result. The tie is settled by slot order, and the
// kept item must come through the merge with its level and its place on the robot unchanged.
TEST(MergeSystem, TheHighestLevelRemainsAndATieKeepsTheEarlierPick) {
    MergeGame game;
    std::vector<game::EquipItem*> axes = game.GiveMany(kAxe, 1, 3);
    axes[0]->SetCurrUpgradeLevel(5);
    axes[1]->SetCurrUpgradeLevel(9);
    axes[2]->SetCurrUpgradeLevel(9);
    // One of the two level 9 axes is worn, so the merge has to deal with an equipped item whether
    // that axe is the one kept or one of those deleted.
    InventoryGame::Slots().FindAndUseSlotForItem(axes[2], false);
    ASSERT_TRUE(game.OpenMerge());
    ASSERT_TRUE(InventoryGame::Merge().TryToAddItem(axes[0]));
    const std::vector<game::EquipItem*> picks = MergeGame::Incoming();
    // Slot 0 holds the picked axe of level 5, and the fill chooses the order of the other two. The
    // first level 9 axe in slot order is the one the tie must keep.
    game::EquipItem* firstNine = picks[1]->currUpgradeLevel() == 9 ? picks[1] : picks[2];
    EXPECT_EQ(MergeGame::Kept(), firstNine);
    std::vector<game::EquipItem*> gone;
    for (game::EquipItem* item : picks)
        if (item != firstNine) gone.push_back(item);
    // The ID and the worn state are copied before the merge, so that afterwards the item is looked
    // up anew and compared with how it was.
    const auto keptID = firstNine->itemID_tuple;
    const bool keptWorn = firstNine->selectedInSlot != nullptr;

    InventoryGame::Merge().OnMergeClicked();
    // StepUntil returns the time that passed, or a negative value when the condition never came
    // true. A result above zero also shows that the merge runs over several steps and does not
    // finish inside OnMergeClicked.
    ASSERT_GT(game.StepUntil([] { return !InventoryGame::Merge().mergeInProgress; }), 0.0);
    game::EquipItem* kept = InventoryGame::Owned(keptID.first, keptID.second);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->currUpgradeLevel(), 9);
    EXPECT_EQ(kept->selectedInSlot != nullptr, keptWorn);
    // A consumed item has to leave both the owned items and the saved alive flags. A flag left set
    // would contradict the inventory after the next start.
    for (game::EquipItem* item : gone) {
        EXPECT_EQ(InventoryGame::Owned(item->itemID_tuple.first, item->itemID_tuple.second), nullptr);
        EXPECT_FALSE(game::PlayerPrefsController::GetItem_ID_Instance_isAlive(item->itemID_tuple.first,
                                                                               item->itemID_tuple.second));
    }
    for (const auto& slot : InventoryGame::Slots().equipSlots)
        for (game::EquipItem* item : gone)
            EXPECT_NE(slot->selectedItem.Get(), item) << "a deleted item leaves the robot";
}

TEST(MergeSystem, SlotsSetOffAtZeroPointThreeAndPointSixAndTheResultAtPointNine) {
    MergeGame game;
    std::vector<game::EquipItem*> axes = game.GiveMany(kAxe, 1, 3);
    ASSERT_TRUE(game.OpenMerge());
    game::MergeSystem& merge = InventoryGame::Merge();
    merge.TryToAddItem(axes[0]);
    game::EquipItem* kept = MergeGame::Kept();
    // The bonus is static and other tests in the same process may have changed it, so only its
    // growth during this merge is compared.
    const float bonus = game::EnemyController::upgradeWeakenBonus();

    game.scene.Step(0.001f);
    merge.OnMergeClicked();
    EXPECT_TRUE(merge.mergeInProgress);
    // The slots are listed in the order they set off, last incoming first and the result at the
    // end, so that index i here lines up with index i in the expected times.
    std::vector<game::MergeItemSlot*> slots{merge.mSlots_incoming[2].Get(), merge.mSlots_incoming[1].Get(),
                                            merge.mSlots_incoming[0].Get(), merge.mSlot_resulting.Get()};
    std::vector<double> moved(slots.size(), -1.0);
    const double t0 = game.Now();
    // The limit of 4 seconds keeps a merge that never ends from hanging the test. The flag is
    // checked again after the loop, so that case still fails.
    while (merge.mergeInProgress && game.Now() - t0 < 4.0) {
        game.scene.Step(0.005f);
        // Only the first step at which a slot is seen moving is recorded, with -1 meaning not yet.
        // Steps are 0.005 s long, so a slot that sets off at 0.3 may be noticed at 0.305; the
        // tolerance of 0.011 covers two such steps.
        for (size_t i = 0; i < slots.size(); ++i)
            if (moved[i] < 0.0 && slots[i]->RestoreDeltaDeclin != 0.0f) moved[i] = game.Now() - t0;
    }
    const double expected[] = {0.0, 0.3, 0.6, 0.9};
    for (size_t i = 0; i < slots.size(); ++i)
        EXPECT_NEAR(moved[i], expected[i], 0.011) << i;
    EXPECT_FALSE(merge.mergeInProgress);
    EXPECT_LT(game.Now() - t0, 2.6);

    // Three axes of rarity 1 become one of rarity 2. The live item and the saved value are checked
    // separately, because a restart reads only the saved one.
    EXPECT_EQ(kept->currRarityLevel(), 2);
    EXPECT_EQ(game::PlayerPrefsController::GetItemRarityLevel(kept->itemID_tuple), 2);
    EXPECT_TRUE(game::PlayerPrefsController::CheckIfEquipItemIsUnseen(kept->itemID_tuple));
    EXPECT_TRUE(InventoryGame::Logged("Equipment_Merge_used"));
    // The merge to rarity 2 raises the enemy weakening bonus by 0.7, on top of whatever it was
    // before.
    EXPECT_NEAR(game::EnemyController::upgradeWeakenBonus(), bonus + 0.7f, 1e-5f);
    EXPECT_TRUE(InventoryGame::Shown(merge.go_btnMergeOk));
    EXPECT_EQ(merge.text_Item_BG_rarLvlTxt->text, kept->GetRarityLvlName(false));
    EXPECT_EQ(InventoryGame::List().siblingItemsList[0].Get(), kept) << "re-sorted to its new rarity";
    EXPECT_FALSE(InventoryGame::Shown(game::FlaskBtn::inst->notif_canMerge)) << "no group left";
}

// The same numbers are reached by three routes: the preview text, the live specs after the merge,
// and specs built again from the template and the store. A change to the formula in one place only
// makes them disagree here.
TEST(MergeSystem, ThePreviewTheMergeAndARestartGiveTheSameSpecs) {
    MergeGame game;
    std::vector<game::EquipItem*> axes = game.GiveMany(kAxe, 1, 3);
    game::EquipItem* kept = axes[0];
    // Level 7 makes this axe the one that remains. The spec upgrades below move its values away
    // from the template's, so that progress lost in the rebuild would show up as a difference.
    kept->SetCurrUpgradeLevel(7);
    for (game::EquipmentSpec& spec : kept->upgradeableSpecs)
        spec.Upgrade(3);
    ASSERT_TRUE(game.OpenMerge());
    game::MergeSystem& merge = InventoryGame::Merge();
    merge.TryToAddItem(kept);
    ASSERT_EQ(MergeGame::Kept(), kept);
    // The texts are copied before the merge starts, so the comparison uses what the player was
    // promised and not what the rows show afterwards.
    std::vector<std::string> preview;
    for (int i = 0; i <= merge.mSpecsControllers_curr.LastID(); ++i)
        preview.push_back(merge.mSpecsControllers_curr[i]->specValueTxt->text);
    ASSERT_EQ(preview.size(), kept->upgradeableSpecs.size());

    merge.OnMergeClicked();
    ASSERT_GT(game.StepUntil([&] { return !merge.mergeInProgress; }), 0.0);
    // A restart builds the specs afresh from the template and the saved levels and rarity.
    const auto& tmpl = InventoryGame::Pools().itemsPrefabs[static_cast<size_t>(InventoryGame::Pools().FindTemplateIndex(kAxe))];
    // This is a copy, since Init changes the specs and the template is shared by every item built
    // from it.
    std::vector<game::EquipmentSpec> rebuilt = tmpl->upgradeableSpecs;
    for (size_t i = 0; i < rebuilt.size(); ++i) {
        SCOPED_TRACE(i);
        game::EquipmentSpec& spec = rebuilt[i];
        // The rarity comes from the store and not from the live item, so a merge that forgot to
        // save it would fail the comparisons below.
        spec.Init(kept->itemID_tuple, game::PlayerPrefsController::GetItemRarityLevel(kept->itemID_tuple), true);
        const game::EquipmentSpec& merged = kept->upgradeableSpecs[i];
        EXPECT_FLOAT_EQ(spec.currValue, merged.currValue);
        EXPECT_EQ(spec.canUpgrade, merged.canUpgrade);
        EXPECT_EQ(preview[i], game::EquipmentSpec::FloatToString(merged.currValue) + merged.valueAppend);
    }
}

// Picking the level 3 axe pulls in levels 7 and 5, and 7 becomes the result. Once it is released,
// 5 and 3 remain and the result must move to 5, even though 3 was picked first.
TEST(MergeSystem, ReleasingTheKeptItemHandsTheResultToTheHighestRemaining) {
    MergeGame game;
    std::vector<game::EquipItem*> axes = game.GiveMany(kAxe, 1, 3);
    axes[0]->SetCurrUpgradeLevel(3);
    axes[1]->SetCurrUpgradeLevel(7);
    axes[2]->SetCurrUpgradeLevel(5);
    ASSERT_TRUE(game.OpenMerge());
    game::MergeSystem& merge = InventoryGame::Merge();
    merge.TryToAddItem(axes[0]);
    ASSERT_EQ(MergeGame::Kept(), axes[1]);
    // The fill chose the slot of the level 7 axe, so the slot is found by the item it holds.
    for (const auto& slot : merge.mSlots_incoming)
        if (slot->itemToMerge.Get() == axes[1]) slot->releaseBtn->onClick();
    EXPECT_EQ(MergeGame::Kept(), axes[2]);
    EXPECT_EQ(merge.mSlot_resulting->txt_itemLvl->text, "5");
    // A row points straight at a spec of the kept item. When the kept item changes, the rows must
    // be pointed at the new one, or the preview would go on describing the released axe.
    EXPECT_EQ(merge.mSpecsControllers_curr[0]->maintainedSpec, &axes[2]->upgradeableSpecs[0]);
    // Only two of the three slots are filled now, so the merge button has to go.
    EXPECT_FALSE(InventoryGame::Shown(merge.go_btnMerge));
    EXPECT_TRUE(axes[1]->GetGameObject().ActiveSelf()) << "its card is back";
}

TEST(MergeSystem, ASpecAtItsTopShowsItsValueInWhiteAndKeepsIt) {
    MergeGame game;
    std::vector<game::EquipItem*> axes = game.GiveMany(kAxe, 1, 3);
    game::EquipmentSpec* crit = axes[0]->GetSpec(game::EquipmentSpec::CompareType::Crit_chance);
    ASSERT_NE(crit, nullptr);
    // The spec is put at its ceiling by hand, with its value at the top and further upgrades
    // switched off. Levels are equal, so the picked axe is kept and this very spec appears in the
    // preview.
    crit->currValue = crit->valueTop;
    crit->canUpgrade = false;
    ASSERT_TRUE(game.OpenMerge());
    game::MergeSystem& merge = InventoryGame::Merge();
    merge.TryToAddItem(axes[0]);
    const game::MergeSpecsController* row = nullptr;
    // LastID is the index of the last row, hence the inclusive bound. The row is matched by the
    // address of its spec, so the test does not depend on the order of the rows.
    for (int i = 0; i <= merge.mSpecsControllers_curr.LastID(); ++i)
        if (merge.mSpecsControllers_curr[i]->maintainedSpec == crit) row = merge.mSpecsControllers_curr[i];
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->specValueTxt->color, engine::Color::White());
    EXPECT_EQ(row->specValueTxt->text, game::EquipmentSpec::FloatToString(crit->valueTop) + crit->valueAppend);
    merge.OnMergeClicked();
    ASSERT_GT(game.StepUntil([&] { return !merge.mergeInProgress; }), 0.0);
    EXPECT_FLOAT_EQ(crit->currValue, crit->valueTop);
}

}  // namespace

namespace {

// The merged axe ends at rarity 2, which is also the rarity of the two axes left over, so one
// merge can lead directly into the next.
TEST(MergeSystem, APickAfterAMergeStartsAgainWithTheMergedItemWhenTheRaritiesMatch) {
    MergeGame game;
    std::vector<game::EquipItem*> common = game.GiveMany(kAxe, 1, 3);
    std::vector<game::EquipItem*> rare = game.GiveMany(kAxe, 2, 2);
    ASSERT_TRUE(game.OpenMerge());
    game::MergeSystem& merge = InventoryGame::Merge();
    merge.TryToAddItem(common[0]);
    game::EquipItem* kept = MergeGame::Kept();
    merge.OnMergeClicked();
    ASSERT_GT(game.StepUntil([&] { return !merge.mergeInProgress; }), 0.0);
    ASSERT_EQ(kept->currRarityLevel(), 2);
    EXPECT_EQ(merge.mergeableGroupsCurrCount, 1) << "the merged axe and the two rare ones";

    // The panel is still showing the finished merge. Picking an axe of matching rarity leaves that
    // state and carries the merged axe over: it takes slot 0, the picked axe slot 1, and the
    // automatic fill adds the last one in slot 2.
    EXPECT_TRUE(merge.TryToAddItem(rare[1]));
    const std::vector<game::EquipItem*> picks = MergeGame::Incoming();
    EXPECT_EQ(picks[0], kept);
    EXPECT_EQ(picks[1], rare[1]);
    EXPECT_EQ(picks[2], rare[0]) << "filled in automatically";
    EXPECT_TRUE(InventoryGame::Shown(merge.go_btnMerge));
    EXPECT_FALSE(InventoryGame::Shown(merge.go_btnMergeOk)) << "out of the done state";
}

}  // namespace
