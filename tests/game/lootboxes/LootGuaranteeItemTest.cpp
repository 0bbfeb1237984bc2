// The guarantee: a fresh game saves a countdown and a base; the countdown delivers the
// announced item however the boxes are opened; a drop of that base at its rarity restarts it
// early; a saved base that no template has is replaced and the replacement is saved.
#include "game/lootboxes/LootGuaranteeItem.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "game/battle/equipment/EquipItem.h"
#include "tests/game/lootboxes/LootBoxFixture.h"

namespace {

// The default of -100 marks a key that was never written, which keeps a missing save apart from a
// countdown that stands at 0. The key ends in the box type's number; the tests use 0 for the
// simple shop, 1 for the advanced and 2 for the ultra one.
int SavedSteps(int type) {
    return engine::PlayerPrefs::GetInt("sid_43622_" + std::to_string(type), -100);
}
int SavedItem(int type) {
    return engine::PlayerPrefs::GetInt("sid_43733_" + std::to_string(type), -100);
}
// Piles of the announced base at the guarantee's rarity.
int GuaranteedInPiles(int uid, int rarity) {
    int n = 0;
    for (int i = 0; i < LootBoxGame::ItemPiles().Count(); ++i) {
        const game::EquipItem* item = LootBoxGame::ItemPiles()[i]->equipItem.Get();
        // Adds quantities instead of counting piles, because one pile can hold several equal
        // items. The same base at another rarity is left out, as it is not what the guarantee
        // promised.
        if (item && item->Item_Unique_ID == uid && item->currRarityLevel() == rarity)
            n += LootBoxGame::ItemPiles()[i]->quantity;
    }
    return n;
}

TEST(LootGuaranteeItem, AFreshGameSavesTheCountdownAndTheAnnouncedBase) {
    LootBoxGame game;
    game::LootGuaranteeItem& g = LootBoxGame::Guarantee(LootBoxGame::Advanced());
    // Nothing is stored yet, so the values checked below must come from CheckAndPrepareGuarantee.
    EXPECT_EQ(SavedSteps(1), -100);
    g.CheckAndPrepareGuarantee();
    ASSERT_NE(g.guarantItem.Get(), nullptr);
    EXPECT_EQ(g.stepsLeft, g.steps);
    EXPECT_EQ(SavedSteps(1), g.steps);
    EXPECT_EQ(SavedItem(1), g.guarantItem->Item_Unique_ID);
    EXPECT_FALSE(g.guarantItem->GetGameObject().ActiveSelf()) << "the preview is never shown as an owned card";
    EXPECT_FALSE(g.specs.empty());

    game::EquipItem* preview = g.guarantItem.Get();
    g.CheckAndPrepareGuarantee();
    EXPECT_EQ(g.guarantItem.Get(), preview) << "a second show keeps the preview";
}

TEST(LootGuaranteeItem, TheCountdownDeliversTheAnnouncedItemAcrossBoxes) {
    LootBoxGame game;
    game::LootBoxSM_buyAdvanced& shop = LootBoxGame::Advanced();
    game::LootGuaranteeItem& g = LootBoxGame::Guarantee(shop);
    g.CheckAndPrepareGuarantee();
    // Shortens the countdown through the save. The second prepare call reads the 3 back while the
    // announced item stays, so uid is taken after it.
    engine::PlayerPrefs::SetInt("sid_43622_1", 3);
    g.CheckAndPrepareGuarantee();
    const int uid = g.guarantItem->Item_Unique_ID;
    // A fixed seed makes the random loot repeatable. A chance drop of the announced base at its
    // rarity would restart the countdown and upset the counts below.
    engine::Random::InitState(11);

    shop.AddLootBoxes(2, true);
    shop.PrepareLoot(false);
    shop.PrepareLoot(false);
    // Two single openings take the countdown from 3 to 1, one short of delivery.
    EXPECT_EQ(g.stepsLeft, 1);
    EXPECT_EQ(GuaranteedInPiles(uid, g.rarLvl), 0);
    shop.AddLootBoxes(5, true);
    // Opens all five in one call. The first takes the countdown from 1 to its end and delivers,
    // the countdown restarts at steps, and the other four bring it to steps - 4.
    shop.PrepareLoot(true);
    EXPECT_EQ(GuaranteedInPiles(uid, g.rarLvl), 1) << "the first of the five brings it";
    EXPECT_EQ(g.stepsLeft, g.steps - 4) << "the other four count the new countdown down";
    EXPECT_EQ(SavedSteps(1), g.steps - 4);
    // The save has to name the item announced now, so the preview is read again instead of
    // comparing with uid.
    EXPECT_EQ(SavedItem(1), g.guarantItem->Item_Unique_ID);
}

TEST(LootGuaranteeItem, TheAnnouncedBaseAtItsRarityOrBetterRestartsTheCountdown) {
    struct Case {
        int rarityOffset;
        bool restarts;
        const char* why;
    };
    const Case cases[] = {
        {-1, false, "a lower rarity does not count"},
        {0, true, "the guarantee's rarity counts"},
        {1, true, "a better one too"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new game for each case keeps a restarted countdown or an earlier drop from leaking
        // into the next one.
        LootBoxGame game;
        game::LootGuaranteeItem& g = LootBoxGame::Guarantee(LootBoxGame::Ultra());
        g.CheckAndPrepareGuarantee();
        engine::PlayerPrefs::SetInt("sid_43622_2", 4);
        g.CheckAndPrepareGuarantee();
        game::EquipItem* drop = LootBoxGame::Give(g.guarantItem->Item_Unique_ID, g.rarLvl + c.rarityOffset);
        // Called directly, with no box opened, so the countdown does not step by itself: it reads
        // 4 if the drop is ignored and steps if it counts.
        g.CheckIfTheSameItem(drop);
        EXPECT_EQ(g.stepsLeft, c.restarts ? g.steps : 4);
        EXPECT_EQ(SavedSteps(2), c.restarts ? g.steps : 4);
    }
}

TEST(LootGuaranteeItem, ASavedBaseWithoutTemplateIsReplacedAndTheReplacementSaved) {
    LootBoxGame game;
    // Both keys are written before the guarantee is first prepared, so it meets them as the save
    // of an earlier run. 99999 is an id that no template has.
    engine::PlayerPrefs::SetInt("sid_43622_0", 5);
    engine::PlayerPrefs::SetInt("sid_43733_0", 99999);
    game::LootGuaranteeItem& g = LootBoxGame::Guarantee(LootBoxGame::Simple());
    g.CheckAndPrepareGuarantee();
    ASSERT_NE(g.guarantItem.Get(), nullptr);
    const int announced = g.guarantItem->Item_Unique_ID;
    EXPECT_NE(announced, 99999);
    EXPECT_EQ(SavedItem(0), announced);
    EXPECT_EQ(g.stepsLeft, 5) << "the countdown goes on";

    // The next run makes its preview afresh from the save.
    g.guarantItem = nullptr;
    // Another seed would probably lead a new random choice to a different base, so getting the
    // same one again shows that it was read from the save.
    engine::Random::InitState(99);
    g.CheckAndPrepareGuarantee();
    EXPECT_EQ(g.guarantItem->Item_Unique_ID, announced);
}

}  // namespace
