// A save whose counts sit at the very top of the int range: its map makes a pack, a mission's
// fight is prepared, coins and medals fly onto their counters, cards are added and the boxes
// are counted, and no sum wraps (the sanitizer build stops at a signed overflow).
#include <gtest/gtest.h>

#include <limits>

#include "engine/prefs/PlayerPrefs.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/inventory/UpgradeCardsController.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/ui/EarnedCoinsEffect.h"
#include "game/ui/EarnedMedalsEffect.h"
#include "support/PlanetMapFixture.h"

namespace {
using engine::PlayerPrefs;
using P = game::PlayerPrefsController;
constexpr int kMax = std::numeric_limits<int>::max();
}  // namespace

TEST(TopOfTheIntRange, TheMapAFightTheFlyingRewardsAndTheCardsStopAtTheTop) {
    PlanetMapFixture f(kMax, [] {
        PlayerPrefs::SetInt(P::PLANET_MISSIONS_PACKS_COUNT, kMax);
        PlayerPrefs::SetInt(P::GOLD_KEY, kMax);
        PlayerPrefs::SetInt(P::PLANET_POINTS_KEY, kMax);
        PlayerPrefs::SetInt(P::Key(P::UPGRADE_CARDS_OF_EQUIPTYPE, 0), kMax);
        PlayerPrefs::SetInt(P::Key(P::ENEMY_LAST_MPACK_USED_ID, 0), kMax);
        for (int type = 0; type < 3; ++type)
            PlayerPrefs::SetInt(P::Key(P::LOOT_BOXES_OF_TYPE, type), P::MAX_LOOT_BOXES_OF_TYPE);
    });
    const int open = f.OpenPointer();
    ASSERT_GE(open, 0) << "the map made no pack";
    EXPECT_EQ(P::planetMissionsPacksCount, kMax);

    game::EnemyController::inst->PrepareForPlanetMission(f.Mission(open));
    const game::Enemy* enemy = game::EnemyController::inst->enemyCurr.Get();
    ASSERT_NE(enemy, nullptr);
    EXPECT_GT(enemy->health, 0.0f);

    game::EarnedCoinsEffect::inst->Play(nullptr, kMax - 3, 100, false);
    game::EarnedMedalsEffect::inst->Play(kMax - 3, 20, nullptr);
    f.Seconds(3.0f);
    EXPECT_EQ(game::EarnedCoinsEffect::inst->goldaAdded, 100);  // every coin landed
    EXPECT_EQ(game::EarnedMedalsEffect::inst->medalsAdded, 20);

    game::UpgradeCardsController& cards = *game::UpgradeCardsController::inst;
    EXPECT_TRUE(cards.AddUpCards(0, 5));
    EXPECT_EQ(cards.cardsAmounts[0], kMax);
    EXPECT_EQ(game::LootBoxesMenuController::HasLootboxes(), 3 * P::MAX_LOOT_BOXES_OF_TYPE);
}
