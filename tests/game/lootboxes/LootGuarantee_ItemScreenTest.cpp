// The guarantee's detail card: a tap on the banner opens it with the guaranteed item's name,
// rarity and spec rows; a tap elsewhere on the box area closes it; taps during its animation
// do nothing.
#include "game/lootboxes/LootGuarantee_ItemScreen.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/inventory/SpecUpgradeController.h"
#include "game/lootboxes/LootGuarantee.h"
#include "tests/game/lootboxes/LootBoxFixture.h"

namespace {

using FS = game::FlowChecker::FlowState;

TEST(LootGuarantee_ItemScreen, TheBannerOpensTheCardOfTheGuaranteedItemAndATapElsewhereClosesIt) {
    LootBoxGame game;
    game::PlayerPrefsController::cores = 0;
    ASSERT_TRUE(game.OpenShop(LootBoxGame::Advanced()));
    game::LootGuarantee& banner = *LootBoxGame::LootMenu().lootGuarantee;
    ASSERT_TRUE(game.StepUntilOn(banner.flowChecker));
    game::LootGuarantee_ItemScreen& card = *banner.itemScreen;
    const game::LootGuaranteeItem& g = LootBoxGame::Guarantee(LootBoxGame::Advanced());
    EXPECT_FALSE(card.GetGameObject().ActiveSelf());

    banner.OnClick_banner();
    EXPECT_EQ(card.flowChecker.currState, FS::FLOW_TO_ON);
    EXPECT_FALSE(card.Toggle()) << "no toggle while it grows";
    EXPECT_TRUE(game.StepUntilOn(card.flowChecker));
    EXPECT_EQ(card.tmp_itemName->text, g.guarantItem->itemName);
    EXPECT_EQ(card.tmp_itemRarlvl->text, game::EquipTypePoolsController::inst->Get_Rarity_Name(g.rarLvl));
    for (size_t i = 0; i < card.itemSpecsControllers.size(); ++i)
        EXPECT_EQ(card.itemSpecsControllers[i]->GetGameObject().ActiveSelf(), i < g.specs.size()) << i;

    LootBoxGame::LootMenu().OnTapComplete();
    EXPECT_EQ(card.flowChecker.currState, FS::FLOW_TO_OFF);
    game.scene.StepSeconds(0.2f);
    EXPECT_EQ(card.flowChecker.currState, FS::OFF);
    EXPECT_FALSE(card.GetGameObject().ActiveSelf());
}

}  // namespace
