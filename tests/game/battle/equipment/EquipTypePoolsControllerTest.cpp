/*
 * Checks the inventory: which items exist after a start, how sub ids are given out and reused, how
 * the two indexes are sorted, and how loot is made. A base id and a sub id together name an
 * instance, and its level, rarity and payment are saved under that pair. The pools keep each
 * instance in one index by base and one by rarity, which must change together whenever an item is
 * added, merged or removed. Start repeats the program's launch over the same store, so tests can
 * see what was really saved.
 */
#include "game/battle/equipment/EquipTypePoolsController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "game/battle/equipment/EquipmentFixture.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/lootboxes/Loot.h"

using game::EquipItem;
using game::EquipType;
using game::PlayerPrefsController;
using Spec = game::EquipmentSpec::CompareType;

namespace {

// The price decides who is owned at the first start: 0 and negative are, 3000 and 4000 are not.
// The order matters too, because tests pick templates by position: index 0 is base 10 and index 3
// is the gun, base 20.
std::vector<TemplateDef> Catalogue() {
    return {
        {10, EquipType::WEAPON_MEELE, 0, false, {MakeSpec(0, Spec::Damage, 20)}},
        {11, EquipType::WEAPON_MEELE, -500, false, {MakeSpec(0, Spec::Damage, 25)}},
        {12,
         EquipType::WEAPON_MEELE,
         3000,
         false,
         {MakeSpec(0, Spec::Damage, 30), MakeSpec(1, Spec::Reload, 1)}},
        {20,
         EquipType::WEAPON_GUN,
         4000,
         false,
         {MakeSpec(0, Spec::Damage, 3), MakeSpec(1, Spec::Rounds, 8)}},
        {30, EquipType::SHIELD, 0, false, {MakeSpec(0, Spec::Defense, 6)}},
    };
}

class PoolsTest : public ::testing::Test {
protected:
    PoolsTest() {
        // Opened once in the constructor and not in Start, so that restarts within a test keep
        // what was saved.
        engine::PlayerPrefs::OpenInMemory();
        Start();
    }
    // Builds the inventory again over the same store, as the next start of the program does.
    void Start() {
        world.reset();
        world.emplace(Catalogue());
    }
    EquipmentWorld& W() { return *world; }

    std::optional<EquipmentWorld> world;
};

}  // namespace

TEST_F(PoolsTest, AFirstStartOwnsInstanceZeroOfTheFreeAndTheUnpaidTemplates) {
    for (int id : {10, 11, 30}) {
        SCOPED_TRACE(id);
        ASSERT_NE(W().Item(id, 0), nullptr);
        EXPECT_EQ(PlayerPrefsController::GetEquipItemInstancesQuantity(id), 1);
    }
    for (int id : {12, 20}) {
        // A base without instances still has its pool; at() would throw if there were none.
        EXPECT_TRUE(W().pools->instances_primID_rarLvl.at(id).IsEmpty()) << id;
        // -1 means that nothing was ever stored for this base.
        EXPECT_EQ(PlayerPrefsController::GetEquipItemInstancesQuantity(id), -1);
    }
    EXPECT_TRUE(W().Item(10, 0)->IsUnlocked());
    EXPECT_FALSE(W().Item(11, 0)->IsUnlocked()) << "a negative price is owed in full outside the editor";
    // The minus sign marks the item as owed and is dropped from the price: -500 becomes 500.
    EXPECT_EQ(W().Item(11, 0)->Price, 500);

    Start();
    EXPECT_EQ(W().ByBase(10), (std::vector<std::pair<int, int>>{{10, 0}}));
    EXPECT_EQ(PlayerPrefsController::GetEquipItemInstancesQuantity(10), 1)
        << "a restart makes no second copy";
}

TEST_F(PoolsTest, DeadSubIdsAreSkippedAtStartAndReusedByTheNextItem) {
    // The quantity counts the sub ids given out so far, dead ones included. Here 3 covers 0, 1 and
    // 2, of which 1 is then marked dead.
    PlayerPrefsController::SetEquipItemInstancesQuantity(12, 3);
    PlayerPrefsController::SetItem_ID_Instance_isAlive(12, 1, false);
    Start();
    EXPECT_EQ(W().ByBase(12), (std::vector<std::pair<int, int>>{{12, 0}, {12, 2}}));

    // Returns the sub id it used. The dead 1 is taken first and the quantity stays 3; with no gap
    // left, the next call gets 3 and raises the quantity to 4.
    EXPECT_EQ(game::EquipTypePoolsController::CreateSilentItem(12, 1), 1);
    EXPECT_EQ(PlayerPrefsController::GetEquipItemInstancesQuantity(12), 3);
    EXPECT_EQ(game::EquipTypePoolsController::CreateSilentItem(12, 2), 3);
    EXPECT_EQ(PlayerPrefsController::GetEquipItemInstancesQuantity(12), 4);
    EXPECT_TRUE(PlayerPrefsController::CheckIfEquipItemIsUnseen({12, 3}));
    // The largest int stands for paid in full, whatever the price.
    EXPECT_EQ(PlayerPrefsController::GetItemID_PaidAmount({12, 3}), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefsController::GetItemRarityLevel({12, 3}), 2);
    Start();
    // Up to this restart the item existed in the store alone.
    EXPECT_NE(W().Item(12, 3), nullptr) << "a silent item gets its card at the next start";
}

TEST_F(PoolsTest, IndexesOrderByRarityAndByBaseId) {
    // Given in the order 1, 3, 2, the rarities land on sub ids 0, 1 and 2. Sorted from the highest
    // down, the sub ids therefore read 1, 2, 0, which is what the restart below expects.
    EquipItem* r1 = W().Give(12, 1);
    EquipItem* r3 = W().Give(12, 3);
    EquipItem* r2 = W().Give(12, 2);
    EXPECT_EQ(W().ByBase(12),
              (std::vector<std::pair<int, int>>{r3->itemID_tuple, r2->itemID_tuple, r1->itemID_tuple}));
    Start();
    EXPECT_EQ(W().ByBase(12), (std::vector<std::pair<int, int>>{{12, 1}, {12, 2}, {12, 0}}))
        << "the start-up rebuild sorts by rarity too";

    // Taken after the restart, since the earlier world and its pools are gone. Within one rarity
    // the order is by rising base id.
    const auto& common = W().pools->instances_rarLvl_primID.at(1);
    std::vector<int> ids;
    // LastID is the last valid index, not the count, hence the <=.
    for (int i = 0; i <= common.LastID(); ++i)
        ids.push_back(common[i]->Item_Unique_ID);
    EXPECT_EQ(ids, (std::vector<int>{10, 11, 12, 30}));
}

TEST_F(PoolsTest, AMergedItemMovesAheadOfLowerRarities) {
    EquipItem* other = W().Give(12, 2);
    EquipItem* merged = W().Give(12, 1);
    EquipItem* low = W().Give(12, 1);
    // The item's own rarity is changed first; the pools are then told the old level, 1, so they
    // can find the list it has to leave.
    merged->SetCurrRarityLevel(2);
    W().pools->ItemHasNewRarityLvl(merged, 1);
    // The merged item goes in front of the lower rarity but behind the one that already had rarity
    // 2.
    EXPECT_EQ(W().ByBase(12), (std::vector<std::pair<int, int>>{other->itemID_tuple, merged->itemID_tuple,
                                                                low->itemID_tuple}));
    EXPECT_FALSE(W().pools->instances_rarLvl_primID.at(1).Contains(merged));
    EXPECT_TRUE(W().pools->instances_rarLvl_primID.at(2).Contains(merged));
}

TEST_F(PoolsTest, RemovingAnItemResetsItsSavedValuesAndFreesItsSubId) {
    EquipItem* item = W().Give(12, 3);
    // Kept as a copy because the saved values are looked up by it after the item has been removed.
    const auto tuple = item->itemID_tuple;
    item->SetCurrUpgradeLevel(4);
    // Spec 1 of base 12 is Reload; its saved level is read back below under the same index.
    item->upgradeableSpecs[1].Upgrade(2);
    W().pools->RemoveItem(item);
    EXPECT_FALSE(PlayerPrefsController::GetItem_ID_Instance_isAlive(tuple.first, tuple.second));
    EXPECT_EQ(PlayerPrefsController::GetItemLevel(tuple), 1);
    EXPECT_EQ(PlayerPrefsController::GetItemRarityLevel(tuple), 1);
    EXPECT_EQ(PlayerPrefsController::GetItemID_PaidAmount(tuple), 0);
    EXPECT_EQ(PlayerPrefsController::GetItemSpecLevel(1, tuple), 0);
    EXPECT_EQ(W().pools->GetItemByTupleID(tuple), nullptr);
    EXPECT_FALSE(W().pools->instances_rarLvl_primID.at(3).Contains(item));
    // Because the sub id is used again, the resets above matter: without them the new item would
    // start with the removed one's level and upgrades.
    EXPECT_EQ(W().Give(12, 1)->itemID_tuple, tuple) << "the next item of the base takes the freed sub id";
}

TEST_F(PoolsTest, GenerateLootLevelStaysWithinItsBounds) {
    EquipItem* wish = W().Item(10, 0);
    // With true the loot has the default level; with false the level is drawn from a range that
    // depends on the best instance of the base.
    EXPECT_EQ(W().pools->GenerateLoot(wish, 1, true)[0]->lootedItem->currUpgradeLevel(), 1)
        << "default level";
    EXPECT_EQ(W().pools->GenerateLoot(wish, 1, false)[0]->lootedItem->currUpgradeLevel(), 1)
        << "the best instance has level 1";
    // The template of base 20, of which nothing is owned, so there is no best instance to take a
    // range from.
    EquipItem* gun = W().pools->itemsPrefabs[3].Get();
    EXPECT_EQ(W().pools->GenerateLoot(gun, 1, false)[0]->lootedItem->currUpgradeLevel(), 1)
        << "no instance yet";

    struct Case {
        int best, high;
    };
    // The top of the range is not simply the best level: it is still 10 for a best of 10, but 21
    // for a best of 20.
    for (const Case c : {Case{10, 10}, Case{20, 21}}) {
        SCOPED_TRACE(c.best);
        W().Item(10, 0)->SetCurrUpgradeLevel(c.best);
        // Both start outside the possible levels, so the first draw replaces them.
        int lo = 1000, hi = 0;
        // Many draws, because the test expects both ends of the range to turn up, not merely that
        // none lies outside.
        for (int i = 0; i < 300; ++i) {
            EquipItem* item = W().pools->GenerateLoot(wish, 1, false)[0]->lootedItem.Get();
            lo = std::min(lo, item->currUpgradeLevel());
            hi = std::max(hi, item->currUpgradeLevel());
            // Each drawn item is removed at once; a level 21 one left behind would become the new
            // best and raise the range for the draws after it.
            W().pools->RemoveItem(item);
        }
        EXPECT_EQ(lo, 1);
        EXPECT_EQ(hi, c.high);
    }
}

TEST_F(PoolsTest, GenerateLootReusesOneSharedList) {
    game::MyList<game::Loot*>& first = W().pools->GenerateLoot(nullptr, 2, true);
    // The item pointer is taken out of the entry now, since the next call writes over the entry.
    EquipItem* copied = first[0]->lootedItem.Get();
    game::MyList<game::Loot*>& second = W().pools->GenerateLoot(nullptr, 1, true);
    EXPECT_EQ(&first, &second);
    // The shared list must also shrink: the entry for the second item of the first call may not
    // remain.
    EXPECT_EQ(second.Count(), 1);
    EXPECT_NE(second[0]->lootedItem.Get(), copied) << "the entry now holds the second item";
    // Reusing the list does not touch the items themselves, so the first one still has the rarity
    // it was made with.
    EXPECT_EQ(copied->currRarityLevel(), 2);
    EXPECT_EQ(second[0]->lootType, game::LootType::EQUIP);
}

TEST_F(PoolsTest, InstanceZeroSharesTheTemplatesSavedValues) {
    // The payment is saved under sub id -1, the template's own. Instance zero reads the same
    // value, so the full 4000 makes it owned and unlocked at the next start.
    PlayerPrefsController::SetItemID_PaidAmount({20, -1}, 4000);
    Start();
    ASSERT_NE(W().Item(20, 0), nullptr) << "paid in full: owned at the next start";
    EXPECT_EQ(W().Item(20, 0)->paidAmount, 4000);
    EXPECT_TRUE(W().Item(20, 0)->IsUnlocked());
    EXPECT_FLOAT_EQ(W().Item(20, 0)->GetSpecValue(Spec::Rounds), 8.0f);
    // -1 is the answer for a spec the item does not have, so callers can tell it from a real value
    // of 0.
    EXPECT_FLOAT_EQ(W().Item(20, 0)->GetSpecValue(Spec::Crit_chance), -1.0f) << "a missing spec";
}

TEST_F(PoolsTest, RarityTablesNameRaritiesPastTheirEnd) {
    EXPECT_EQ(W().pools->Get_Rarity_Name(3), "super");
    EXPECT_EQ(W().pools->Get_Rarity_Name(4), "ultra");
    EXPECT_EQ(W().pools->Get_Rarity_Name(5), "ultra+1");
    // The table ends at level 4; beyond it the last name is kept and the excess added, so 7 gives
    // +3.
    EXPECT_EQ(W().pools->Get_Rarity_Name(7), "ultra+3");
    // Sprites have no such suffix: 9 simply uses the last one.
    EXPECT_EQ(W().pools->Get_Rarity_Sprite(9), "bg4");
    EXPECT_EQ(W().Item(10, 0)->GetRarityLvlName(true), "rare");
    EXPECT_EQ(W().Item(10, 0)->img_bg->sprite, "bg1");
}

TEST_F(PoolsTest, TemplatesKeepTheirKindAndComponentIsSharedByInstances) {
    // The component belongs to the base, not to the instance: a second copy of base 10 gets the
    // same object, which has been initialised once.
    auto* component =
        static_cast<RecordingEquipment*>(W().pools->GetAbstractEquipmentForItem(W().Item(10, 0)));
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->inits, 1);
    EXPECT_EQ(W().pools->GetAbstractEquipmentForItem(W().Give(10)), component);
    // The template itself stays without a component, even though its instances have one.
    EXPECT_EQ(W().pools->itemsPrefabs[0]->equipment, nullptr);
    EXPECT_EQ(W().Item(30, 0)->equipType, EquipType::SHIELD);
    EXPECT_FALSE(W().Item(30, 0)->isWeapon());
}
