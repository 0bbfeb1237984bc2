/*
 * Checks the equipment cards in a full game scene: their layout, how Prepare locks or marks them,
 * where a click leads and under which keys their values are saved. Cards come from the inventory's
 * pools, and a test often writes a saved flag or a panel state first and then lets the card react.
 * Saved values are read back through the preferences, so the card and the store are compared with
 * each other.
 */
#include "game/battle/equipment/EquipItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/inventory/MergeSystem.h"
#include "game/ui/OopsMsg.h"
#include "support/GameSceneFixture.h"

using game::EquipItem;
using game::EquipTypePoolsController;
using game::PlayerPrefsController;

namespace {
// Looks up instance zero of a base id and dereferences it unchecked, so the id must be one that a
// new game already owns.
EquipItem& Owned(int id) {
    return *EquipTypePoolsController::inst->GetItemByTupleID({id, 0});
}
}  // namespace

TEST(EquipItem, ACardTakesItsDecorationsInOrderAfterBackgroundAndPicture) {
    GameSceneFixture game;
    const EquipItem& hammer = Owned(101);
    std::vector<std::string> children;
    for (const engine::Transform* child : hammer.GetTransform().Children())
        children.push_back(child->GetGameObject().name);
    // The whole list is compared, so a decoration that is added, missing or moved fails here.
    EXPECT_EQ(children,
              (std::vector<std::string>{"Bg", "Picture", "MergeUnavailable", "Equipped",
                                        "KindIcon_WEAPON_MEELE", "Level", "UpgradeBadge", "NewBadge"}));
    EXPECT_EQ(hammer.lvlText->text, "1");
    EXPECT_EQ(hammer.img_bg->sprite, "card_bg_common");
    EXPECT_EQ(hammer.img_equip->sprite, "eq_scrap_hammer");
    EXPECT_FALSE(hammer.mergeUnavailableNotif->ActiveSelf());
}

TEST(EquipItem, PrepareLocksAnUnpaidCardAndShowsTheNewFlag) {
    GameSceneFixture game;
    EquipItem& gauntlets = Owned(102);
    // The flag has to be saved before Prepare, which decides from it whether the badge is shown.
    PlayerPrefsController::SetEquipItemUnseenState(gauntlets.itemID_tuple, true);
    gauntlets.Prepare(false);
    EXPECT_FALSE(gauntlets.btn_itemClickedBtn->interactable);
    EXPECT_FALSE(gauntlets.go_lvlText->ActiveSelf());
    EXPECT_TRUE(gauntlets.go_notificationNewItem->ActiveSelf());
    // The same card prepared with true must drop the badge again.
    gauntlets.Prepare(true);
    EXPECT_FALSE(gauntlets.go_notificationNewItem->ActiveSelf());

    // The counterpart to the locked card: an owned one stays clickable and shows its level even
    // after the same Prepare(false).
    EquipItem& hammer = Owned(101);
    hammer.Prepare(false);
    EXPECT_TRUE(hammer.btn_itemClickedBtn->interactable);
    EXPECT_TRUE(hammer.go_lvlText->ActiveSelf());
}

TEST(EquipItem, AClickOpensTheItemScreenOrAnswersTheMergePanel) {
    GameSceneFixture game;
    EquipItem& hammer = Owned(101);
    PlayerPrefsController::SetEquipItemUnseenState(hammer.itemID_tuple, true);
    hammer.btn_itemClickedBtn->onClick();
    EXPECT_EQ(game::EquipItemScreen::inst->shownItem, &hammer);
    EXPECT_FALSE(PlayerPrefsController::CheckIfEquipItemIsUnseen(hammer.itemID_tuple)) << "seen once shown";

    EquipItem& shield = Owned(301);
    // The merge state is switched on directly, without opening the panel; from here a click on a
    // card must no longer lead to the item screen.
    game::MergeSystem::inst->flowChecker.currState = game::FlowChecker::FlowState::ON;
    // This mark is what makes the click answer with the refusal text.
    shield.mergeUnavailableNotif->SetActive(true);
    shield.btn_itemClickedBtn->onClick();
    ASSERT_TRUE(game::OopsMsg::inst->txt);
    EXPECT_EQ(game::OopsMsg::inst->txt->text, "Can't merge this item");
    EXPECT_EQ(game::OopsMsg::inst->startPosY, -600.0f);
    // The hammer is still there from the first click, so the shield's click changed nothing; this
    // relies on the first half of the test.
    EXPECT_EQ(game::EquipItemScreen::inst->shownItem, &hammer) << "no item screen while merging";
}

TEST(EquipItem, LevelAndRarityAreSavedUnderTheBaseKeysForInstanceZero) {
    GameSceneFixture game;
    EquipItem& hammer = Owned(101);
    hammer.SetCurrUpgradeLevel(6);
    hammer.SetCurrRarityLevel(3);
    // For sub id 0 the key ends with the base id alone, while the copy made below adds its own sub
    // id, "_1". The 0 passed here is just the default for a missing key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("44p5ng_101", 0), 6);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("44lt0e_101", 0), 3);
    EXPECT_EQ(hammer.lvlText->text, "6");
    EXPECT_EQ(hammer.img_bg->sprite, "card_bg_super");
    // The copy gets sub id 1 and saves its rarity 2 under its own key, so the hammer's rarity 3 is
    // not overwritten.
    EquipItem* second = EquipTypePoolsController::inst->InstantiateItem(&hammer, 2, 1, -1);
    EXPECT_EQ(second->itemID_tuple, (std::pair<int, int>{101, 1}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("44lt0e_101_1", 0), 2);
    EXPECT_EQ(second->currUpgradeLevel(), 1);
}
