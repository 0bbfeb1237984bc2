// The upgrade-card counts: the streak rule of card loot, the fold of both armour types into one
// kind, the refused overspend, and counts that survive a restart.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/ui/Image.h"
#include "game/inventory/UpgradeCardsController.h"
#include "game/lootboxes/Loot.h"
#include "support/TestScene.h"

namespace {

using game::EquipType;
using game::UpgradeCardsController;

// Reads the stored count directly, so a test can tell a saved change from one held only in the
// controller. A kind that was never saved reads as 0.
int Saved(int kind) {
    return engine::PlayerPrefs::GetInt("m_id0175_" + std::to_string(kind), 0);
}

// The store is opened once in the constructor and not in Start, so a second Start finds the counts
// that the first controller saved.
struct Cards {
    Cards() {
        engine::PlayerPrefs::OpenInMemory();
        Start();
    }
    // A start of the program over the same store.
    void Start() {
        controller = &scene.Add<UpgradeCardsController>("cards");
        // The order sets the kind numbers: 0 melee, 1 gun, 2 shield, 3 armour. The images have to
        // be listed this way, since both the loot and GetUpCardImg take their picture by kind.
        for (const char* sprite : {"melee", "gun", "shield", "armour"}) {
            auto& img = scene.Object(sprite, &controller->GetTransform()).AddComponent<engine::Image>();
            img.sprite = sprite;
            controller->imgs_cards.emplace_back(img);
        }
        controller->Init();
    }
    std::vector<std::pair<int, int>> Generate(int amount) {
        std::vector<std::pair<int, int>> out;
        auto& loot = controller->GenerateLoot(amount);
        for (int i = 0; i <= loot.LastID(); ++i)
            out.emplace_back(loot[i]->secondaryType, loot[i]->quantity);
        return out;
    }

    TestScene scene;
    UpgradeCardsController* controller = nullptr;
};

// The first seed whose first kind draws are the given ones.
uint32_t SeedDrawing(const std::vector<int>& kinds) {
    // The search has no upper limit and ends at the first match. Three given kinds out of four
    // match about one seed in 64, so it is short.
    for (uint32_t seed = 0;; ++seed) {
        engine::Random::InitState(seed);
        bool all = true;
        for (int k : kinds)
            all = all && engine::Random::Range(0, 4) == k;
        if (all) return seed;
    }
}

TEST(UpgradeCardsController, FromTheFirstRepeatEveryRemainingCardGoesToThatKind) {
    Cards cards;
    // The search has used up draws of its own, so the generator is seeded again here. The draws 0,
    // 2, 0 give one card each to kinds 0 and 2; the third repeats 0, which takes it and the two
    // cards left, making 4 and 1.
    engine::Random::InitState(SeedDrawing({0, 2, 0}));
    const std::vector<std::pair<int, int>> expected{{0, 4}, {2, 1}};
    EXPECT_EQ(cards.Generate(5), expected);
    // Credited and saved at generation, before any reveal.
    EXPECT_EQ(Saved(0), 4);
    EXPECT_EQ(Saved(2), 1);
    EXPECT_EQ(cards.controller->GetUpCardsAmount(EquipType::WEAPON_MEELE), 4);
    EXPECT_EQ(cards.controller->cardsAsLoot[0]->itemName, "梅尔武器");
    EXPECT_EQ(cards.controller->cardsAsLoot[0]->itemImg, "melee");
}

TEST(UpgradeCardsController, TheListIsReusedAndEveryDrawAddsUpToTheAmount) {
    Cards cards;
    auto& first = cards.controller->GenerateLoot(3);
    for (uint32_t seed = 1; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        auto& again = cards.controller->GenerateLoot(7);
        // Equal addresses show that the same list is refilled. A caller still holding an earlier
        // result therefore sees the new loot in it.
        EXPECT_EQ(&again, &first);
        int total = 0;
        for (int i = 0; i <= again.LastID(); ++i)
            total += again[i]->quantity;
        EXPECT_EQ(total, 7);
    }
}

TEST(UpgradeCardsController, NoCardsGiveAnEmptyListAndChangeNothing) {
    for (int amount : {0, -3}) {
        SCOPED_TRACE(amount);
        Cards cards;
        EXPECT_TRUE(cards.Generate(amount).empty());
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Saved(k), 0);
    }
}

// Cards added for one armour type can be counted and spent through the other: 3 added for the
// bottom, 2 spent for the top, 1 left for both.
TEST(UpgradeCardsController, BothArmourTypesCountAndPayInArmourCards) {
    Cards cards;
    UpgradeCardsController& c = *cards.controller;
    c.AddUpCards(EquipType::ARMOUR_BOTTOM, 3);
    EXPECT_EQ(Saved(3), 3);
    EXPECT_EQ(c.GetUpCardsAmount(EquipType::ARMOUR_TOP), 3);
    EXPECT_TRUE(c.CheckIfEnoughUpCards(EquipType::ARMOUR_BOTTOM, 3));
    EXPECT_FALSE(c.CheckIfEnoughUpCards(EquipType::ARMOUR_BOTTOM, 4));
    EXPECT_EQ(c.GetUpCardImg(EquipType::ARMOUR_BOTTOM)->sprite, "armour");
    c.AddUpCards(EquipType::ARMOUR_TOP, -2);
    EXPECT_EQ(c.GetUpCardsAmount(EquipType::ARMOUR_BOTTOM), 1);
}

TEST(UpgradeCardsController, ASpendLargerThanTheCountIsRefusedAndChangesNothing) {
    Cards cards;
    UpgradeCardsController& c = *cards.controller;
    // The plain number and EquipType::SHIELD address the same count, so 2 cards are held when the
    // spend of 3 is tried.
    c.AddUpCards(2, 2);
    LogCapture log;
    EXPECT_FALSE(c.AddUpCards(EquipType::SHIELD, -3));
    EXPECT_TRUE(log.Contains("cannot spend 3 upgrade cards of kind 2"));
    EXPECT_EQ(c.GetUpCardsAmount(EquipType::SHIELD), 2);
    EXPECT_EQ(Saved(2), 2);
    // Spending exactly what is held is allowed and leaves 0.
    EXPECT_TRUE(c.AddUpCards(EquipType::SHIELD, -2));
    EXPECT_EQ(Saved(2), 0);
    EXPECT_TRUE(c.AddUpCards(2, 0));  // a grant of nothing
    EXPECT_EQ(Saved(2), 0);
    EXPECT_FALSE(c.AddUpCards(4, 1));  // no such kind
}

TEST(UpgradeCardsController, CountsSurviveARestart) {
    Cards cards;
    cards.controller->AddUpCards(1, 6);
    // The kinds of these two cards are random, so the counts are noted below and not written out
    // as fixed numbers.
    cards.controller->GenerateLoot(2);
    std::vector<int> before;
    for (int k = 0; k < 4; ++k)
        before.push_back(cards.controller->cardsAmounts[static_cast<size_t>(k)]);
    // A second controller starts over the same store, so only what was saved can reach its counts.
    cards.Start();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(cards.controller->cardsAmounts[static_cast<size_t>(k)], before[static_cast<size_t>(k)]) << k;
}

}  // namespace
